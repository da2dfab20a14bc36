#pragma once
// The production arithmetic of factories and the well, with no engine: what is left of a
// running product, replaying a saved queue against the clock, and the three time texts (the
// factory's own, the dialog's clock and the recipe popup's).
#include <functional>
#include <string>
#include <vector>

#include "game/core/ElapsedTime.h"

namespace game {

// Seconds left of a running product: productionRemaining of game/core/ElapsedTime.h.

struct QueueCatchUp {
    std::vector<int> finished;  // products that finished while away, in queue order
    int headStart = 0;          // start time of the product now at the head (or of the next one)
};
// Replays a saved queue: each product starts when the one before it finishes.
QueueCatchUp catchUpQueue(const std::vector<int>& queue, int start, int now,
                          const std::function<int(int)>& durationOf);

// The factory's time text: "1:2:5", "2:05", "45".
std::string getFormatTime(int time);
// The dialog's clock: "1:2:5", "02:05", "00:05".
std::string demthoigian(int remaining);
// The recipe popup's: "1:2:5", "2:5", "2:00", "45".
std::string popupTime(int time);

}  // namespace game

namespace game {
// The recipe popup's scale by the camera's orthographic size: 1.3 when 3 < s < 4, 1.5 when
// 4 <= s <= 5, else 1 (floating texts use a different ladder).
float infoPopupScale(float orthographicSize);
}  // namespace game
