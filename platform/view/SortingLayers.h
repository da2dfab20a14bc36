#pragma once
// Draw order: by sorting layer, then sorting order, then depth (larger z is farther, drawn first).
#include <string_view>

namespace platform {

// World things on this layer are drawn with the interface instead of before it: among the
// screen-space canvases, by sorting order, as if they were canvases of the "Canvas" layer. A
// pointer over a farm object can so show above the panel it points into while the dialogs with a
// higher order still cover it.
inline constexpr std::string_view kOverlayLayer = "Overlay";

// "Default" < "move" (an object being moved) < "Canvas" (above dialogs) = "Overlay"; unknown names
// sort as "Default".
inline int sortingLayerRank(std::string_view name) {
    if (name == "move") return 1;
    if (name == "Canvas" || name == kOverlayLayer) return 2;
    return 0;
}

}  // namespace platform
