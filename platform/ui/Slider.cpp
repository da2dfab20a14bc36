/*
 * Converts a pointer's horizontal position to a value and shows that value through the anchors of
 * the fill and handle. Presses and drags share setFromScreen(), which ends in setValue(), where
 * clamping, change detection and notification happen. lateUpdate() places the parts again each
 * time, which picks up a loaded value or limits changed without setValue().
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool Slider::canInteract() const { return interactable && CanvasGroup::interactableAt(gameObject()); }

float Slider::normalizedValue() const {
    const float range = maxValue - minValue;
    // An empty or reversed range yields 0, avoiding a division by zero.
    return range > 0 ? std::clamp((value_ - minValue) / range, 0.0f, 1.0f) : 0.0f;
}

void Slider::setValue(float v, bool notify) {
    // std::clamp requires its bounds in order, so they are sorted first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (v == value_) return;
    value_ = v;
    placeParts();
    if (!notify) return;
    // Holds a shared reference so that the slider outlives the loop even if a listener lets go of
    // it.
    const auto keep = selfShared();
    const auto listeners = listeners_;  // a listener may add or remove listeners
    for (const auto& fn : listeners) fn(value_);
}

void Slider::setFromScreen(float screenX) {
    const auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    const RectF r = rt->screenRect();
    if (r.w <= 0) return;
    // For a rectangle starting at 100 and 200 wide, a press at 150 gives 0.25, which is 2.5 on a
    // range of 0 to 10. Dragging beyond either side holds the end value.
    const float t = std::clamp((screenX - r.x) / r.w, 0.0f, 1.0f);
    setValue(minValue + t * (maxValue - minValue));
}

void Slider::onPointerDown(PointerEventData& e) {
    if (canInteract()) setFromScreen(e.position.x);
}

void Slider::onDrag(PointerEventData& e) {
    if (canInteract()) setFromScreen(e.position.x);
}

void Slider::placeParts() {
    const float t = normalizedValue();
    if (GameObject* f = fillRect.get())
        if (auto* rt = f->getComponent<RectTransform>()) {
            rt->anchorMin.x = 0;
            rt->anchorMax.x = t;
        }
    if (GameObject* h = handleRect.get())
        if (auto* rt = h->getComponent<RectTransform>()) {
            rt->anchorMin.x = t;
            rt->anchorMax.x = t;
        }
}

void Slider::lateUpdate() { placeParts(); }

}  // namespace platform
