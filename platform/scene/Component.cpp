/*
 * Passes a component's requests on to the scene of its owning object, so scene(), engine() and the
 * routine calls need owner_, which addComponent sets. Starting a routine or delayed call also
 * needs a shared_ptr to hold the component.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

Scene& Component::scene() const { return owner_->scene(); }

Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::setEnabled(bool on) {
    if (on == enabled_ || destroyed_) return;
    enabled_ = on;
    scene().componentEnabledChanged(*this);
}

// Reached from the empty base methods, so an override that calls its base version drops out of
// that phase too.
void Component::lacksPhase(Phase phase) {
    lackedPhases_ = static_cast<unsigned char>(lackedPhases_ | phase);
    scene().markFrameListsStale();  // the phase lists drop it when next built
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

RoutineHandle Component::startRoutine(Routine routine) {
    return scene().routines().start(std::move(routine), shared_from_this());
}

void Component::stopRoutine(const RoutineHandle& handle) { scene().routines().stop(handle); }

void Component::stopAllRoutines() { scene().routines().stopAllOf(this); }

void Component::invokeLater(float seconds, std::function<void()> fn) {
    scene().routines().invokeLater(seconds, std::move(fn), shared_from_this());
}

}  // namespace platform
