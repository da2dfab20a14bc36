#pragma once
// A horizontal slider: dragging along its rectangle sets the value; the fill and the handle follow
// (the fill stretches from the left to the value, the handle's anchors sit at the value).
#include <functional>
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform {

class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    const char* typeName() const override { return "Slider"; }
    void fields(FieldVisitor& v) override {
        v.field("value", value_);
        v.field("minValue", minValue);
        v.field("maxValue", maxValue);
        v.field("interactable", interactable);
        v.object("fillRect", fillRect);
        v.object("handleRect", handleRect);
    }

    float minValue = 0, maxValue = 1;
    bool interactable = true;
    Ref<GameObject> fillRect, handleRect;

    float value() const { return value_; }
    // Clamps; calls the listeners when the value changed and `notify` is set.
    void setValue(float v, bool notify = true);
    void addListener(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }
    void removeAllListeners() { listeners_.clear(); }
    // 0..1 along the slider.
    float normalizedValue() const;
    // Interactable itself and not inside a group that is not.
    bool canInteract() const;

    void onPointerDown(PointerEventData&) override;
    void onDrag(PointerEventData&) override;

protected:
    void lateUpdate() override;  // places fill and handle

private:
    void setFromScreen(float screenX);
    void placeParts();
    float value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace platform
