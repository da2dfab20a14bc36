/*
 * Relates canvas units to screen pixels and to the world. A screen-space canvas takes one scale
 * from the screen height; a world-space one uses its object's scale and position, then the main
 * camera. Everything is worked out afresh on each call, so a resize or a move needs no
 * notification.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/view/Camera.h"

namespace platform {

float Canvas::scaleFactor() const {
    // The sign is dropped here but kept in mapping(), which needs it to mirror the canvas.
    if (isWorldSpace()) return std::fabs(worldUnitsPerCanvasUnit().y);
    // A zero reference height in a scene file would divide by zero; draw at one pixel per unit.
    if (referenceResolution.y <= 0) return 1;
    return static_cast<float>(engine().screenHeight()) / referenceResolution.y;
}

Vec2 Canvas::canvasSize() const {
    if (isWorldSpace()) {
        if (const auto* rt = gameObject().getComponent<RectTransform>()) return rt->sizeDelta;
        return referenceResolution;
    }
    const float s = scaleFactor();
    if (s <= 0) return referenceResolution;  // no screen yet
    // The height comes out as the reference height and the width follows the screen's shape:
    // 2160x1080 pixels with a 720 reference gives s = 1.5 and a canvas of 1440x720.
    return {static_cast<float>(engine().screenWidth()) / s, static_cast<float>(engine().screenHeight()) / s};
}

Vec2 Canvas::worldUnitsPerCanvasUnit() const {
    const Vec2 s = gameObject().lossyScale();
    return {unitsPerPixel * s.x, unitsPerPixel * s.y};
}

Vec2 Canvas::worldOrigin() const {
    const auto* rt = gameObject().getComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    const Vec2 size = canvasSize();
    const Vec2 w = worldUnitsPerCanvasUnit();
    const Vec2 at = gameObject().position().xy();
    // A 200x100 canvas at (5, 5) with a centre pivot and 0.01 world units per canvas unit starts
    // at (4, 4.5).
    return {at.x - pivot.x * size.x * w.x, at.y - pivot.y * size.y * w.y};
}

CanvasMapping Canvas::mapping() const {
    if (!isWorldSpace()) {
        const float s = scaleFactor();
        return {s, s, 0, static_cast<float>(engine().screenHeight()), true};
    }
    const Camera* cam = Camera::main(engine());
    // The default mapping has valid false and zero scales, so callers must check it before
    // drawing.
    if (!cam) return {};
    const float ppu = cam->pixelsPerUnit();
    const Vec2 w = worldUnitsPerCanvasUnit();
    const Vec2 origin = cam->worldToScreen(worldOrigin());
    return {w.x * ppu, w.y * ppu, origin.x, origin.y, true};
}

Vec2 Canvas::canvasToWorld(Vec2 p) const {
    if (isWorldSpace()) {
        const Vec2 o = worldOrigin();
        const Vec2 w = worldUnitsPerCanvasUnit();
        return {o.x + p.x * w.x, o.y + p.y * w.y};
    }
    const Camera* cam = Camera::main(engine());
    const Vec2 screen = mapping().toScreen(p);
    // With no camera the result stays in screen pixels.
    return cam ? cam->screenToWorld(screen) : screen;
}

Canvas* Canvas::rootOf(const GameObject& object) {
    // The climb does not stop at the first canvas: each one higher up replaces it, so the last
    // found is the outermost.
    Canvas* found = nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) found = c;
    return found;
}

}  // namespace platform
