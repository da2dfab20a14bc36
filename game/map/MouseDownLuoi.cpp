/*
 * Turns presses on one grid cell into taps, and every second tap into switching the cell off. The
 * press stores its time and world point and starts a hold timer; the release compares against
 * those two values and counts a tap unless the timer has already set `dichuyen`. The collider's
 * enabled flag is the cell's whole free state, so `endBoxLuoi` writes it and `isFree` reads it
 * back, with no second copy to keep in step.
 */
#include "game/map/MouseDownLuoi.h"

#include "game/core/TapRule.h"
#include "game/core/Until.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Scene.h"

namespace game {

void MouseDownLuoi::fields(platform::FieldVisitor& v) {
    v.field("idLuoi", idLuoi);
    v.field("countClick", countClick);
    v.field("dichuyen", dichuyen);
    v.field("mouseTime", mouseTime);
    v.field("vitricu", vitricu);
}

void MouseDownLuoi::start() {
    platform::Vec3 p = gameObject().position();
    p.z = kDepth;
    gameObject().setPosition(p);
    boxluoi = gameObject().getComponent<platform::PolygonCollider2D>();
}

void MouseDownLuoi::endBoxLuoi(bool check) {
    if (platform::PolygonCollider2D* box = boxluoi.get()) box->setEnabled(check);
}

// A cell with no collider, or one asked before `start` has found it, reads as taken.
bool MouseDownLuoi::isFree() const {
    const platform::PolygonCollider2D* box = boxluoi.get();
    return box && box->enabled();
}

void MouseDownLuoi::onMouseDown() {
    const platform::InputSystem* input = platform::InputSystem::of(scene());
    if (Until::showPanel || !input || input->isPointerOverUI()) return;
    // A new press starts its own hold, whatever a release that was ignored left behind.
    stopHold();
    hold_ = startRoutine(delayHold());
    mouseTime = scene().time();
    vitricu = input->pointerWorldPosition();
}

void MouseDownLuoi::onMouseUp() {
    if (Until::showPanel || Until::checkInstanceObj || Until::moveObj) return;
    const platform::InputSystem* input = platform::InputSystem::of(scene());
    // The count carries over between presses: the first tap makes it 1, the second makes it 2,
    // which switches the cell off and starts again from 0. A drag or a long hold leaves the count
    // as it was.
    if (input && !input->isPointerOverUI() && !dichuyen &&
        TapRule::isTap(vitricu, mouseTime, input->pointerWorldPosition(), scene().time())) {
        if (++countClick >= kTapsToSwitchOff) {
            endBoxLuoi(false);
            countClick = 0;
        }
    }
    stopHold();
}

platform::Routine MouseDownLuoi::delayHold() {
    co_await platform::WaitSeconds{kHoldSeconds};
    dichuyen = true;
}

void MouseDownLuoi::stopHold() {
    if (hold_) stopRoutine(hold_);
    hold_ = {};
    dichuyen = false;
}

}  // namespace game
