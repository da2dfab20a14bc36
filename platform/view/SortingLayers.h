#pragma once
// Draw order: by sorting layer, then sorting order, then depth (larger z is farther, drawn first).
#include <string_view>

namespace platform {

// "Default" < "move" (an object being moved) < "Canvas" (above dialogs); unknown names sort as "Default".
inline int sortingLayerRank(std::string_view name) {
    if (name == "move") return 1;
    if (name == "Canvas") return 2;
    return 0;
}

}  // namespace platform
