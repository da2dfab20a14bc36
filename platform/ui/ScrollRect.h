#pragma once
// A scrolling view: dragging moves `content` inside the viewport (this element), with inertia
// after release; children outside the viewport are clipped. Content smaller than the viewport
// keeps to the side its pivot names. Other components may pass their drags on to it (a button in
// the list that scrolls it), and end the drag early.
#include <functional>
#include <string>
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {

class RectTransform;

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    const char* typeName() const override { return "ScrollRect"; }
    void fields(FieldVisitor& v) override {
        v.object("content", content);
        v.field("horizontal", horizontal);
        v.field("vertical", vertical);
        v.field("inertia", inertia);
        v.field("decelerationRate", decelerationRate);
        v.field("movementType", movementType);
        v.field("elasticity", elasticity);
    }

    Ref<GameObject> content;  // carries a RectTransform
    bool horizontal = false, vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the velocity left after one second
    Vec2 velocity{0, 0};              // canvas units per second
    // "elastic": the content may be pulled past its ends and springs back; "clamped": it stops there.
    std::string movementType = "elastic";
    float elasticity = 0.1f;  // seconds the spring takes, about

    // 0..1 on each axis: x 0 = left end shown, y 1 = top shown.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    void addListener(std::function<void(Vec2)> fn) { listeners_.push_back(std::move(fn)); }
    bool dragging() const { return dragging_; }

    void onBeginDrag(PointerEventData&) override;
    void onDrag(PointerEventData&) override;
    void onEndDrag(PointerEventData&) override;

protected:
    void awake() override;  // reports a movement type the scene file misspelt
    void onEnable() override;
    void lateUpdate() override;  // inertia and keeping the content in bounds
    void onDisable() override;

private:
    struct Frame;  // the viewport, the content and their units, as they are now
    bool frame(Frame& f) const;
    bool elastic() const { return movementType != "clamped"; }
    Vec2 offsetToBounds(const Frame& f, Vec2 canvasDelta) const;
    void moveContent(const Frame& f, Vec2 anchoredPosition);

    bool dragging_ = false;
    Vec2 pointerStart_;  // canvas units
    Vec2 contentStart_;  // the content's anchored position when the drag began
    Vec2 lastPosition_;  // the content's anchored position at the last lateUpdate
    bool haveLast_ = false;
    std::vector<std::function<void(Vec2)>> listeners_;
};

}  // namespace platform
