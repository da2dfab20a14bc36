#pragma once
// A scrolling view: dragging moves `content` inside the viewport (this element), with inertia
// after release; children outside the viewport are clipped.
#include <functional>
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    const char* typeName() const override { return "ScrollRect"; }
    void fields(FieldVisitor& v) override {
        v.object("content", content);
        v.field("horizontal", horizontal);
        v.field("vertical", vertical);
        v.field("inertia", inertia);
        v.field("decelerationRate", decelerationRate);
    }

    Ref<GameObject> content;  // carries a RectTransform
    bool horizontal = false, vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the velocity left after one second
    Vec2 velocity{0, 0};              // canvas units per second

    // 0..1 on each axis: x 0 = left end shown, y 1 = top shown.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    void addListener(std::function<void(Vec2)> fn) { listeners_.push_back(std::move(fn)); }

    void onBeginDrag(PointerEventData&) override;
    void onDrag(PointerEventData&) override;
    void onEndDrag(PointerEventData&) override;

protected:
    void lateUpdate() override;  // inertia and keeping the content in bounds

private:
    bool dragging_ = false;
    std::vector<std::function<void(Vec2)>> listeners_;
};

}  // namespace platform
