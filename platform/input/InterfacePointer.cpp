/*
 * Carries one finger's press through to its end on the interface. press picks one target for
 * pointer-up and click and another for dragging, move starts and feeds the drag, and release or
 * cancel finishes both and forgets them. The same event data must be passed throughout, since the
 * press position and the dragging flag live in it.
 */
#include "platform/input/InterfacePointer.h"

#include "platform/input/PointerRouting.h"

namespace platform {

void InterfacePointer::press(GameObject* hit, PointerEventData& e) {
    e.pressPosition = e.position;
    e.dragging = false;
    GameObject* down = nearestTaking<PointerDownHandler>(hit);
    e.pressObject = down;
    deliverTo<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(e); });
    // When nothing takes the pointer-down, the nearest click handler becomes the target, so it can
    // still be clicked.
    pressTarget_ = down ? down : nearestTaking<PointerClickHandler>(hit);
    e.pressObject = pressTarget_.get();
    dragTarget_ = nearestTaking<BeginDragHandler, DragHandler>(hit);
}

void InterfacePointer::move(PointerEventData& e, float dragThresholdPx) {
    GameObject* drag = dragTarget_.get();
    if (!drag) return;
    if (!e.dragging) {
        // Measured straight from the press point: exactly 10 pixels with a threshold of 10 is no
        // drag yet.
        if (distance(e.position, e.pressPosition) <= dragThresholdPx) return;
        e.dragging = true;
        // A drag that belongs to something else (the list around a button) un-presses the button.
        if (GameObject* pressed = pressTarget_.get(); pressed && pressed != drag) {
            deliverTo<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(e); });
            // Keeps release from sending a second pointer-up or a click.
            pressTarget_.reset();
        }
        deliverTo<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.onBeginDrag(e); });
    }
    deliverTo<DragHandler>(dragTarget_.get(), [&](DragHandler& h) { h.onDrag(e); });
}

void InterfacePointer::release(GameObject* hit, PointerEventData& e) {
    GameObject* pressed = pressTarget_.get();
    deliverTo<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(e); });
    // Compares click handlers, not the elements hit, so letting go over another child of the same
    // button still clicks.
    if (pressed && !e.dragging && nearestTaking<PointerClickHandler>(hit) == pressed)
        deliverTo<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.onPointerClick(e); });
    if (e.dragging) deliverTo<EndDragHandler>(dragTarget_.get(), [&](EndDragHandler& h) { h.onEndDrag(e); });
    pressTarget_.reset();
    dragTarget_.reset();
}

void InterfacePointer::cancel(PointerEventData& e) {
    deliverTo<PointerUpHandler>(pressTarget_.get(), [&](PointerUpHandler& h) { h.onPointerUp(e); });
    if (e.dragging) deliverTo<EndDragHandler>(dragTarget_.get(), [&](EndDragHandler& h) { h.onEndDrag(e); });
    pressTarget_.reset();
    dragTarget_.reset();
}

}  // namespace platform
