#pragma once
// Routes the frame's raw input (Engine::pendingInput) to interface elements and world objects,
// and answers what the pointer is doing now. One per scene; the current scene's routes the input
// (the persistent scene's only when the current scene has none), every one keeps the state.
//
// Interface: a press goes to the topmost element under the finger (screen-space canvases above
// world-space ones); a move past kDragThresholdPx starts a drag on the nearest drag handler at or
// above it (the pressed element then gets its pointer-up and no click); a release gives the
// pointer-up, and a click when it ends over the same element without a drag. Every finger
// routes on its own.
// World: a press of the first pointer that misses the interface goes to the topmost object (by
// its sprites' draw order) among those the scene's WorldPointQuery finds under it.
#include <memory>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/SceneSystem.h"

namespace platform {

class Engine;
class Scene;

class InputSystem : public SceneSystem {
public:
    explicit InputSystem(Scene& scene);
    ~InputSystem() override;
    static InputSystem* of(const Scene& scene);

    void preUpdate(float dt) override;

    // The first pointer (mouse, or the first finger).
    bool pointerDown() const;
    bool pressedThisFrame() const;
    bool releasedThisFrame() const;
    Vec2 pointerPosition() const;       // screen pixels
    Vec2 pointerWorldPosition() const;  // through the main camera
    // True when the first pointer is over an interface element that takes the pointer.
    bool isPointerOverUI() const;
    bool isScreenPointOverUI(Vec2 screen) const;
    // The topmost interface element (a raycast target) at a screen point, or none.
    GameObject* uiHit(Vec2 screen) const;

    int touchCount() const;
    Vec2 touchPosition(int index) const;
    // Two-finger pinch this frame: ratio of the finger distance to the last frame's (1 = none).
    float pinchRatio() const;
    Vec2 pinchCenter() const;
    // Mouse wheel this frame (positive zooms in).
    float wheelDelta() const;
    Vec2 wheelPosition() const;

    bool backKeyHeld() const;
    bool backKeyPressedThisFrame() const;

    // Pixels a pointer must move before a press turns into a drag.
    static constexpr float kDragThresholdPx = 10;

private:
    struct Impl;
    Scene& scene_;
    std::shared_ptr<Impl> impl_;
};

// Gives the persistent scene and every scene made from now on an InputSystem.
void installInput(Engine& engine);

}  // namespace platform
