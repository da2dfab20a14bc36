#pragma once
// Where an interface element sits: the rectangle its parent lays it out in, and the transform
// from that space to canvas units that the local scales of the element and its parents make.
// Children are laid out in the unscaled rectangle and then go through the same transform, so a
// scaled panel scales everything in it about its pivot.
#include "platform/render/DrawList.h"
#include "platform/scene/Math.h"

namespace platform {

class RectTransform;
class GameObject;

struct RectLayout {
    RectF rect;                            // layout rectangle, before any scale
    float sx = 1, sy = 1, ox = 0, oy = 0;  // to canvas units: c = p * s + o

    // The canvas's own rectangle: what its direct children and children of plain objects use.
    static RectLayout root(Vec2 canvasSize) { return {{0, 0, canvasSize.x, canvasSize.y}}; }
    // An element inside `parent`, scaled about its pivot by `scale`.
    static RectLayout child(const RectLayout& parent, const RectTransform& rt, Vec2 scale);
    // The layout of any object inside the canvas whose object is `canvasObject`, walking up.
    static RectLayout of(const GameObject& object, const GameObject& canvasObject, Vec2 canvasSize);

    // The rectangle in canvas units, scales applied (a mirrored one is turned the right way).
    RectF canvasRect() const;
    Vec2 toCanvas(Vec2 p) const { return {p.x * sx + ox, p.y * sy + oy}; }
};

}  // namespace platform
