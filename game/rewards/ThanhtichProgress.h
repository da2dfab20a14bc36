#pragma once
// How far an achievement is: each line counts up to its own quantity, so a surplus of one item
// never makes up for another. progress = sum of min(quantity, collected); total = sum of quantities.
#include <functional>
#include <string>

namespace game {

struct Thanhtich;

struct ThanhtichProgress {
    int progress = 0;
    int total = 0;

    // `collected(itemId)` is the count since the current achievement cycle began.
    static ThanhtichProgress of(const Thanhtich& achievement, const std::function<int(int)>& collected);

    bool complete() const { return progress >= total; }
    // The progress bar, 0 to 1 (an empty achievement shows a full bar: it is complete).
    float fill() const;
    // "progress/total", as the row shows it.
    std::string text() const;
};

}  // namespace game
