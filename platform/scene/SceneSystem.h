#pragma once
// An engine module that lives with a scene and takes part in its frame (physics, input, tweens,
// animators, camera). Components find one with scene.system<T>().

namespace platform {

class Scene;

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After the components' fixedUpdate, once per physics step.
    virtual void fixedStep(float /*dt*/) {}
    // Before the components' update: input events are delivered here.
    virtual void preUpdate(float /*dt*/) {}
    // After update and the routines, before lateUpdate.
    virtual void update(float /*dt*/) {}
    // After the components' lateUpdate.
    virtual void lateUpdate(float /*dt*/) {}
};

}  // namespace platform
