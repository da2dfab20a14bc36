#pragma once
// One seed bar of the planting panel ("odat", "odat2" or "odat3"), its buttons in item-id order.
#include <string>
#include <vector>

namespace game {

struct SeedButton {
    int idhatgiong = 0;   // item id of the seed
    int levelUnlock = 1;  // level from which the button opens
};

struct SeedBar {
    std::string tag;  // plot tag the bar serves
    std::vector<SeedButton> buttons;
};

}  // namespace game
