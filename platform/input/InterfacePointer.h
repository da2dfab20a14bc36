#pragma once
// One finger's press, drag and release on the interface, as InputSystem routes them.
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Ref.h"

namespace platform {

class GameObject;

class InterfacePointer {
public:
    // `hit` is the topmost element under the press.
    void press(GameObject* hit, PointerEventData& e);
    // After e.position and e.delta were updated.
    void move(PointerEventData& e, float dragThresholdPx);
    // `hit` is the topmost element under the release, or none.
    void release(GameObject* hit, PointerEventData& e);
    // The finger is gone without a release (the app lost focus): pointer-up and end of drag, no click.
    void cancel(PointerEventData& e);

private:
    Ref<GameObject> pressTarget_;  // got the pointer-down (or takes the click when nothing took it)
    Ref<GameObject> dragTarget_;
};

}  // namespace platform
