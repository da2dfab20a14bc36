/*
 * Once per late update, turns wheel, pinch and one-pointer drags into camera moves and then clamps
 * the result. The follow flag and `blocked` both drop the pan and its speed, so no glide resumes
 * when they clear. Wheel zoom comes before the touch branches, a second finger ends the pan, and a
 * drag records the speed that the glide after release uses up.
 */
#include "platform/camera/TouchCameraController.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/view/Camera.h"

namespace platform {

void TouchCameraController::clamp() {
    // std::clamp needs each minimum to be no greater than its maximum. The z position is left as
    // it was.
    auto* cam = gameObject().getComponent<Camera>();
    if (cam) cam->orthographicSize = std::clamp(cam->orthographicSize, minSize, maxSize);
    Vec3 p = gameObject().position();
    p.x = std::clamp(p.x, minX, maxX);
    p.y = std::clamp(p.y, minY, maxY);
    gameObject().setPosition(p);
}

void TouchCameraController::lateUpdate() {
    if (checkCamFollow) {
        panning_ = false;
        velocity_ = {0, 0};
        return;
    }
    auto* cam = gameObject().getComponent<Camera>();
    auto* input = InputSystem::of(scene());
    if (!cam || !input) return;
    if (blocked && blocked()) {
        panning_ = false;
        velocity_ = {0, 0};
        return;
    }
    const float dt = scene().deltaTime();

    // Zoom about a screen point: the world point under it stays put.
    auto zoomAbout = [&](Vec2 screen, float newSize) {
        // The point is read before and after the size change, and the camera shifts by the
        // difference: 5 before and 6 after moves it by -1.
        const Vec2 before = cam->screenToWorld(screen);
        cam->orthographicSize = std::clamp(newSize, minSize, maxSize);
        const Vec2 after = cam->screenToWorld(screen);
        const Vec3 p = gameObject().position();
        gameObject().setPosition({p.x + before.x - after.x, p.y + before.y - after.y, p.z});
    };
    // One wheel step of +1 leaves 90% of the size, and -1 divides it by 0.9.
    if (input->wheelDelta() != 0 && !input->isScreenPointOverUI(input->wheelPosition()))
        zoomAbout(input->wheelPosition(), cam->orthographicSize * std::pow(0.9f, input->wheelDelta()));

    if (input->touchCount() >= 2) {
        panning_ = false;
        velocity_ = {0, 0};
        const float r = input->pinchRatio();
        // A ratio of 2 halves the size, 6 to 3. Ratios of 0 or less are skipped, as they cannot be
        // divided by.
        if (r > 0 && r != 1) zoomAbout(input->pinchCenter(), cam->orthographicSize / r);
        clamp();
        return;
    }

    if (input->pressedThisFrame() && !input->isPointerOverUI()) {
        panning_ = true;
        lastWorld_ = input->pointerWorldPosition();
        velocity_ = {0, 0};
    }
    if (panning_ && input->pointerDown()) {
        const Vec2 under = cam->screenToWorld(input->pointerPosition());
        // lastWorld_ stays the point grabbed at the press. Moving the camera brings it back under
        // the finger, so it needs no update during the drag.
        const Vec2 move = lastWorld_ - under;
        const Vec3 p = gameObject().position();
        gameObject().setPosition({p.x + move.x, p.y + move.y, p.z});
        if (dt > 0) velocity_ = move * (1.0f / dt);
    } else {
        panning_ = false;
        if (inertia && velocity_.length() > 0.05f) {
            const Vec3 p = gameObject().position();
            gameObject().setPosition({p.x + velocity_.x * dt, p.y + velocity_.y * dt, p.z});
            // Raising to the power dt makes the slowdown independent of frame rate: two
            // half-length frames brake as much as one whole frame.
            velocity_ = velocity_ * std::pow(0.02f, dt);  // about a third of a second to settle
        } else {
            velocity_ = {0, 0};
        }
    }
    clamp();
}

}  // namespace platform
