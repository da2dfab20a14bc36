#pragma once
// From canvas units (y up, origin at the canvas's bottom left) to screen pixels (y down, origin at
// the top left). Both kinds of canvas map this way, as long as world-space canvases are not turned.
#include <algorithm>
#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/scene/Math.h"

namespace platform {

struct CanvasMapping {
    float sx = 0, sy = 0;  // pixels per canvas unit (negative when mirrored)
    float ox = 0, oy = 0;  // screen point of the canvas origin
    bool valid = false;    // false for a world-space canvas with no camera to see it

    Vec2 toScreen(Vec2 c) const { return {c.x * sx + ox, oy - c.y * sy}; }
    RectF toScreen(const RectF& r) const {
        const float x0 = r.x * sx + ox, x1 = (r.x + r.w) * sx + ox;
        const float y0 = oy - (r.y + r.h) * sy, y1 = oy - r.y * sy;
        return {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    }
    Vec2 toCanvas(Vec2 s) const {
        if (sx == 0 || sy == 0) return {0, 0};
        return {(s.x - ox) / sx, (oy - s.y) / sy};
    }
    float pixelsPerUnit() const { return std::fabs(sy); }
};

}  // namespace platform
