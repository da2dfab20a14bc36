/*
 * Turns an element's anchors into rectangles and points. Its queries go through layout(), which
 * measures against the canvas from Canvas::rootOf, whereas canvas() walks up to the nearest one.
 * Nothing is cached, so every call repeats the work.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

RectLayout RectTransform::layout(const Canvas* root) const {
    if (root) return RectLayout::of(gameObject(), root->gameObject(), root->canvasSize());
    // Outside any canvas: laid out in an empty parent rectangle at the origin.
    const Vec3 s = gameObject().localScale();
    // The parent has no size, so the anchors, being fractions of it, add nothing.
    return RectLayout::child(RectLayout::root({0, 0}), *this, {s.x, s.y});
}

RectF RectTransform::canvasRect() const { return layout(Canvas::rootOf(gameObject())).canvasRect(); }

RectF RectTransform::screenRect() const {
    const Canvas* c = Canvas::rootOf(gameObject());
    // With no canvas, or no valid mapping, the result is an empty rectangle, so callers must check
    // its width before dividing.
    if (!c) return {};
    const CanvasMapping m = c->mapping();
    if (!m.valid) return {};
    return m.toScreen(layout(c).canvasRect());
}

Vec2 RectTransform::worldCenter() const {
    const Canvas* c = Canvas::rootOf(gameObject());
    const RectF r = layout(c).canvasRect();
    const Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    return c ? c->canvasToWorld(centre) : centre;
}

Canvas* RectTransform::canvas() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

Vec2 RectTransform::size() const {
    const RectLayout l = layout(Canvas::rootOf(gameObject()));
    return {l.rect.w, l.rect.h};
}

}  // namespace platform
