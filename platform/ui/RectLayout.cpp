/*
 * Works out an element's rectangle from its anchors, pivot and size, with the scale and offset
 * that lead to canvas units. child() handles one level; of() climbs to the canvas object first and
 * applies child() on the way back down.
 */
#include "platform/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

RectLayout RectLayout::child(const RectLayout& parent, const RectTransform& rt, Vec2 scale) {
    const RectF& p = parent.rect;
    // sizeDelta is added to the anchors' span: anchors 0 to 1 in a parent 400 wide with sizeDelta
    // -20 give 380.
    const Vec2 size{(rt.anchorMax.x - rt.anchorMin.x) * p.w + rt.sizeDelta.x,
                    (rt.anchorMax.y - rt.anchorMin.y) * p.h + rt.sizeDelta.y};
    // The pivot sits at the anchors' point for the pivot's fraction, moved by anchoredPosition.
    const float ax = rt.anchorMin.x + (rt.anchorMax.x - rt.anchorMin.x) * rt.pivot.x;
    const float ay = rt.anchorMin.y + (rt.anchorMax.y - rt.anchorMin.y) * rt.pivot.y;
    const Vec2 pivotAt{p.x + ax * p.w + rt.anchoredPosition.x, p.y + ay * p.h + rt.anchoredPosition.y};
    RectLayout out;
    out.rect = {pivotAt.x - rt.pivot.x * size.x, pivotAt.y - rt.pivot.y * size.y, size.x, size.y};
    // Scale about the pivot, then the parent's transform.
    out.sx = scale.x * parent.sx;
    out.sy = scale.y * parent.sy;
    // The offset keeps the pivot in place: with a pivot at 100, scale 0.5 and an unscaled parent
    // it is 50, so 100 maps to 100 and 120 to 110.
    out.ox = pivotAt.x * (1 - scale.x) * parent.sx + parent.ox;
    out.oy = pivotAt.y * (1 - scale.y) * parent.sy + parent.oy;
    return out;
}

RectLayout RectLayout::of(const GameObject& object, const GameObject& canvasObject, Vec2 canvasSize) {
    if (&object == &canvasObject) return root(canvasSize);
    const RectTransform* rt = object.getComponent<RectTransform>();
    // The climb ends here, so scales of objects above a plain one do not count.
    if (!rt) return root(canvasSize);
    const GameObject* parent = object.parent();
    const RectLayout parentLayout = parent ? of(*parent, canvasObject, canvasSize) : root(canvasSize);
    const Vec3 s = object.localScale();
    return child(parentLayout, *rt, {s.x, s.y});
}

RectF RectLayout::canvasRect() const {
    // A negative scale swaps the corners: with sx = -1 and ox = 200, x from 50 to 80 becomes 150
    // and 120, returned as x = 120, width 30.
    const Vec2 a = toCanvas({rect.x, rect.y});
    const Vec2 b = toCanvas({rect.x + rect.w, rect.y + rect.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

}  // namespace platform
