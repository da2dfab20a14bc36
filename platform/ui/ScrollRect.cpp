/*
 * Scrolls a content element by rewriting its anchoredPosition. Each operation first calls frame()
 * to measure view and content afresh in canvas units, then offsetToBounds() to learn how far an
 * end has been pulled into view. Drag events place the content directly, relative to where the
 * drag began; lateUpdate() measures the drag's speed and, once the drag is over, uses it to coast
 * or spring back. Listeners are called from lateUpdate() alone, when the position differs from the
 * one it last saw, so moves made by code are reported there too.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ObjectPath.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// A snapshot for one call. Velocity and offsets are in canvas units but anchoredPosition is in the
// parent's scaled units, so values are divided by `unit` on the way to a position and multiplied
// on the way back.
struct ScrollRect::Frame {
    RectTransform* content = nullptr;
    RectF view;       // canvas units
    RectF bounds;     // the content's, grown to the view's size when smaller
    Vec2 unit{1, 1};  // canvas units per unit of the content's anchored position
    CanvasMapping mapping;
};

namespace {

// How far past an end a pull of `over` shows: less and less as it grows, never the whole view.
float rubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 400, a pull of 100 shows about 48 and a pull of 1000 about 232; the result
    // nears 400 without reaching it. The sign of `over` is kept.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the usual game-engine smooth damp).
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // overshot: stop at the target
        out = target;
        speed = 0;
    }
    return out;
}

float axis(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
void setAxis(Vec2& v, int a, float value) { (a == 0 ? v.x : v.y) = value; }

}  // namespace

// Returns false when the content, either RectTransform or the canvas is absent, and callers then
// do nothing. The mapping may still be invalid on success, so code that converts pointer positions
// checks it separately.
bool ScrollRect::frame(Frame& f) const {
    GameObject* c = content.get();
    const auto* viewRt = gameObject().getComponent<RectTransform>();
    const Canvas* canvas = Canvas::rootOf(gameObject());
    f.content = c ? c->getComponent<RectTransform>() : nullptr;
    if (!f.content || !viewRt || !canvas) return false;
    const Vec2 size = canvas->canvasSize();
    const GameObject& root = canvas->gameObject();
    f.view = RectLayout::of(gameObject(), root, size).canvasRect();
    f.bounds = RectLayout::of(*c, root, size).canvasRect();
    if (const GameObject* p = c->parent()) {
        const RectLayout pl = RectLayout::of(*p, root, size);
        // The parent's accumulated scale is what turns anchored units into canvas units. A zero
        // scale becomes 1 because callers divide by it.
        f.unit = {std::fabs(pl.sx) > 0 ? std::fabs(pl.sx) : 1, std::fabs(pl.sy) > 0 ? std::fabs(pl.sy) : 1};
    }
    const Vec2 pivot = f.content->pivot;
    // Growing the bounds about the pivot makes small content rest on its pivot's side. With a view
    // 400 high, content 100 high and pivot y 1, the bounds reach 300 further down and the top edge
    // stays put, so alignment at the top counts as in bounds.
    if (f.bounds.w < f.view.w) {
        f.bounds.x -= (f.view.w - f.bounds.w) * pivot.x;
        f.bounds.w = f.view.w;
    }
    if (f.bounds.h < f.view.h) {
        f.bounds.y -= (f.view.h - f.bounds.h) * pivot.y;
        f.bounds.h = f.view.h;
    }
    f.mapping = canvas->mapping();
    return true;
}

// Gives the shift that would bring the content back over the view if it were first moved by `d`;
// zero means in bounds. frame() has made the bounds at least as large as the view, so at most one
// end per axis can be inside it.
Vec2 ScrollRect::offsetToBounds(const Frame& f, Vec2 d) const {
    Vec2 off{0, 0};
    const float minX = f.bounds.x + d.x, maxX = f.bounds.x + f.bounds.w + d.x;
    const float minY = f.bounds.y + d.y, maxY = f.bounds.y + f.bounds.h + d.y;
    if (horizontal) {
        if (minX > f.view.x)
            off.x = f.view.x - minX;
        else if (maxX < f.view.x + f.view.w)
            off.x = f.view.x + f.view.w - maxX;
    }
    if (vertical) {
        if (maxY < f.view.y + f.view.h)
            off.y = f.view.y + f.view.h - maxY;
        else if (minY > f.view.y)
            off.y = f.view.y - minY;
    }
    return off;
}

void ScrollRect::moveContent(const Frame& f, Vec2 p) {
    if (!horizontal) p.x = f.content->anchoredPosition.x;
    if (!vertical) p.y = f.content->anchoredPosition.y;
    f.content->anchoredPosition = p;
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    Frame f;
    if (!isActiveAndEnabled() || !frame(f) || !f.mapping.valid) return;
    dragging_ = true;
    velocity = {0, 0};
    // Both starting points are kept so that onDrag() works from the total pointer travel, not from
    // steps that would add up errors.
    pointerStart_ = f.mapping.toCanvas(e.position);
    contentStart_ = f.content->anchoredPosition;
}

void ScrollRect::onDrag(PointerEventData& e) {
    Frame f;
    if (!dragging_ || !frame(f) || !f.mapping.valid) return;
    const Vec2 pointer = f.mapping.toCanvas(e.position);
    Vec2 pos{contentStart_.x + (pointer.x - pointerStart_.x) / f.unit.x,
             contentStart_.y + (pointer.y - pointerStart_.y) / f.unit.y};
    const Vec2 cur = f.content->anchoredPosition;
    // `pos` is still the unresisted position here. Resistance is applied to the whole overshoot
    // each time, so it does not compound from one event to the next.
    const Vec2 off = offsetToBounds(f, {(pos.x - cur.x) * f.unit.x, (pos.y - cur.y) * f.unit.y});
    for (int a = 0; a < 2; ++a) {
        const float o = axis(off, a) / axis(f.unit, a);
        if (o == 0) continue;
        float p = axis(pos, a) + o;
        // `pos + o` is exactly at the end; subtracting the damped pull leaves the content a little
        // past it. In clamped mode it stays at the end.
        if (elastic()) p -= rubberDelta(o, (a == 0 ? f.view.w : f.view.h) / axis(f.unit, a));
        setAxis(pos, a, p);
    }
    moveContent(f, pos);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::onDisable() {
    // Clearing the flag makes onDrag() ignore the rest of an interrupted drag until a new one
    // begins.
    dragging_ = false;
    velocity = {0, 0};
}

void ScrollRect::onEnable() {
    // Moves made before the first frame (a drag, code setting the position) still count as moves.
    const RectTransform* rt = content ? content->getComponent<RectTransform>() : nullptr;
    haveLast_ = rt != nullptr;
    if (rt) lastPosition_ = rt->anchoredPosition;
}

void ScrollRect::awake() {
    if (movementType != "elastic" && movementType != "clamped")
        engine().log(objectPath(gameObject()) + ": ScrollRect: movementType \"" + movementType +
                     "\" is not \"elastic\" or \"clamped\"; scrolls as elastic");
}

void ScrollRect::lateUpdate() {
    Frame f;
    if (!frame(f)) return;
    const float dt = scene().deltaTime();
    // The drag speed below is divided by dt, so a paused frame must stop here.
    if (dt <= 0) return;
    const Vec2 off = offsetToBounds(f, {0, 0});
    const bool enabledAxis[2] = {horizontal, vertical};
    if (!dragging_ && (off.x != 0 || off.y != 0 || velocity.x != 0 || velocity.y != 0)) {
        Vec2 pos = f.content->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            const float unit = axis(f.unit, a);
            if (!enabledAxis[a]) {
                setAxis(velocity, a, 0);
            } else if (elastic() && axis(off, a) != 0) {
                // The spring runs in anchored units, so the speed is converted before and after.
                // Below 1 canvas unit per second it is set to zero, which lets the motion end.
                float speed = axis(velocity, a) / unit;
                const float p = axis(pos, a);
                setAxis(pos, a, smoothDamp(p, p + axis(off, a) / unit, speed, elasticity, dt));
                setAxis(velocity, a, std::fabs(speed * unit) < 1 ? 0 : speed * unit);
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took.
                float v = axis(velocity, a) * std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                setAxis(velocity, a, v);
                setAxis(pos, a, axis(pos, a) + v * dt / unit);
            } else {
                setAxis(velocity, a, 0);
            }
        }
        // Clamped content may have coasted past an end in the loop above, so the new position is
        // corrected before it is written.
        if (!elastic()) {
            const Vec2 cur = f.content->anchoredPosition;
            const Vec2 o = offsetToBounds(f, {(pos.x - cur.x) * f.unit.x, (pos.y - cur.y) * f.unit.y});
            pos = {pos.x + o.x / f.unit.x, pos.y + o.y / f.unit.y};
        }
        moveContent(f, pos);
    }
    const Vec2 now = f.content->anchoredPosition;
    if (dragging_ && inertia && haveLast_) {
        // Follow the drag's speed, smoothed over a few frames, for the throw at release.
        const float k = std::min(1.0f, dt * 10);
        // Holding the pointer still measures zero, so the speed fades before release and the
        // content is not thrown. From dt = 0.1 upwards k is 1 and the measurement is taken whole.
        const Vec2 measured{(now.x - lastPosition_.x) * f.unit.x / dt,
                            (now.y - lastPosition_.y) * f.unit.y / dt};
        velocity = velocity + (measured - velocity) * k;
    }
    const bool moved = haveLast_ && !(now == lastPosition_);
    lastPosition_ = now;
    haveLast_ = true;
    if (moved) {
        const Vec2 np = normalizedPosition();
        // Iterating over a copy keeps the loop valid if a listener adds another.
        const auto listeners = listeners_;
        for (const auto& fn : listeners) fn(np);
    }
}

Vec2 ScrollRect::normalizedPosition() const {
    Frame f;
    if (!frame(f)) return {0, 0};
    auto along = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        // With nothing hidden there is no range to divide by, so the answer is one end or the
        // other.
        if (contentSize <= viewSize + 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
        return (viewMin - contentMin) / (contentSize - viewSize);
    };
    return {along(f.view.x, f.view.w, f.bounds.x, f.bounds.w),
            along(f.view.y, f.view.h, f.bounds.y, f.bounds.h)};
}

void ScrollRect::setNormalizedPosition(Vec2 np) {
    Frame f;
    if (!frame(f)) return;
    const float viewMin[2] = {f.view.x, f.view.y};
    const float hidden[2] = {f.bounds.w - f.view.w, f.bounds.h - f.view.h};
    const float boundsMin[2] = {f.bounds.x, f.bounds.y};
    Vec2 pos = f.content->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
        // The inverse of normalizedPosition(): with a view from 0 to 400 and content 1000 high,
        // 600 is hidden, so 1 puts the content's bottom at -600 and its top at the view's top.
        const float wantMin = viewMin[a] - axis(np, a) * hidden[a];
        const float next = axis(pos, a) + (wantMin - boundsMin[a]) / axis(f.unit, a);
        // Requests that barely change the position are dropped, so they do not cancel the current
        // velocity.
        if (std::fabs(next - axis(pos, a)) > 0.01f) {
            setAxis(pos, a, next);
            setAxis(velocity, a, 0);
        }
    }
    // Written directly, not through moveContent(), so code can also position an axis that users
    // cannot scroll.
    f.content->anchoredPosition = pos;
}

}  // namespace platform
