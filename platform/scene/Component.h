#pragma once
// Behaviour components and their lifecycle.
//
// Order, per object and in component order, for objects active in the hierarchy:
//   awake        once, when the object first becomes active (at load, or at once when cloned)
//   onEnable     each time the component becomes enabled and active in the hierarchy
//   start        once, before the component's first update
//   fixedUpdate  on every physics step, then the physics events of that step
//   update       every frame, in tree order; then routines and delayed calls resume
//   lateUpdate   every frame, after every update, routine and tween
//   onDisable    when disabled, or when the object leaves the active hierarchy
//   onDestroy    once, when the object is destroyed (onDisable first if it was enabled)
// Hiding an object stops the routines running on its components.
// A component that does not override fixedUpdate, update or lateUpdate is left out of that phase
// once its first (empty) call showed it has nothing to do there.
#include <functional>
#include <memory>
#include <string>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/FieldVisitor.h"

namespace platform {

class GameObject;
class Scene;
class Engine;

class Component : public std::enable_shared_from_this<Component>, public RoutineOwner {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The class name, as scene files and the debugging dump know it.
    virtual const char* typeName() const = 0;
    // Every field that scene files set, cloning copies and the dump shows.
    virtual void fields(FieldVisitor&) {}

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }
    bool routineOwnerAlive() const override { return !destroyed_; }

    // Starts a timed routine; its first step runs at once. The routine belongs to this component.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();
    // Calls `fn` after `seconds` of game time, unless this component is destroyed first.
    void invokeLater(float seconds, std::function<void()> fn);

    std::shared_ptr<Component> selfShared() { return shared_from_this(); }

protected:
    Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() { lacksPhase(kUpdatePhase); }
    virtual void lateUpdate() { lacksPhase(kLateUpdatePhase); }
    virtual void fixedUpdate() { lacksPhase(kFixedUpdatePhase); }
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneSerializer;

    enum Phase : unsigned char { kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4 };
    void lacksPhase(Phase phase);
    bool hasPhase(Phase phase) const { return (lackedPhases_ & phase) == 0; }

    GameObject* owner_ = nullptr;
    unsigned char lackedPhases_ = 0;  // phases this component's class leaves empty
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroyed_ = false;
};

}  // namespace platform
