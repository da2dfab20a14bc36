#pragma once
// A pressable element. A click calls `handler` on the components of `target` (or, when no target
// is set, on the nearest object at or above the button that answers it), then every listener.
// While pressed it is drawn a little darker and smaller.
#include <functional>
#include <string>
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

namespace platform {

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    const char* typeName() const override { return "Button"; }
    void fields(FieldVisitor& v) override {
        v.field("interactable", interactable);
        v.field("handler", handler);
        v.object("target", target);
    }

    bool interactable = true;
    std::string handler;  // e.g. "btnSendClick", "btnTabClick(2)"
    Ref<GameObject> target;

    void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void removeAllListeners() { listeners_.clear(); }
    // What a click does (also used by the headless driver).
    void click();
    bool pressed() const { return pressed_; }
    // Interactable itself and not inside a group that is not.
    bool canInteract() const;

    void onPointerDown(PointerEventData&) override;
    void onPointerUp(PointerEventData&) override;
    void onPointerClick(PointerEventData&) override;

    static constexpr Color kPressedTint{200, 200, 200, 255};
    static constexpr float kPressedScale = 0.95f;

protected:
    void onDisable() override { pressed_ = false; }

private:
    void callHandler();

    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

}  // namespace platform
