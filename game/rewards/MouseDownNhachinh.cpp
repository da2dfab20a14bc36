/*
 * Passes the presses and releases of its own object on to the linked dialog, and drops them when
 * the link is empty.
 */
#include "game/rewards/MouseDownNhachinh.h"

#include "game/rewards/DialogNhachinh.h"

namespace game {

void MouseDownNhachinh::fields(platform::FieldVisitor& v) { v.ref("dialogNhachinh", dialogNhachinh); }

void MouseDownNhachinh::onMouseDown() {
    if (DialogNhachinh* d = dialogNhachinh.get()) d->onMouseDown();
}

void MouseDownNhachinh::onMouseUp() {
    if (DialogNhachinh* d = dialogNhachinh.get()) d->onMouseUp();
}

}  // namespace game
