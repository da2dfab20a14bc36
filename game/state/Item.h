#pragma once
// One entry of the level table: the pictures of what that level unlocks.
#include <string>
#include <vector>

namespace game {

struct Item {
    std::vector<std::string> icons;  // sprite ids
};

}  // namespace game
