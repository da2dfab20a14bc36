#include "platform/view/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/scene/Engine.h"

namespace platform {

namespace {

// Cameras that are enabled and active, in the order they became so; looking the main camera up
// happens many times a frame, so it must not walk the scene.
std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// A zero or negative size in a scene file would divide by zero; the view then shows a tiny area.
constexpr float kMinOrthographicSize = 0.01f;

}  // namespace

void Camera::onEnable() { enabledCameras().push_back(this); }

void Camera::onDisable() { std::erase(enabledCameras(), this); }

Camera* Camera::main(const Scene& scene) {
    Camera* first = nullptr;
    for (Camera* c : enabledCameras()) {
        if (&c->scene() != &scene || !c->isActiveAndEnabled()) continue;
        if (c->gameObject().tag() == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

Camera* Camera::main(Engine& engine) {
    if (Scene* s = engine.scene())
        if (Camera* c = main(*s)) return c;
    return main(engine.persistentScene());
}

float Camera::pixelsPerUnit() const {
    return static_cast<float>(engine().screenHeight()) /
           (2 * std::max(orthographicSize, kMinOrthographicSize));
}

Camera::Projection Camera::projection() const {
    const Engine& e = engine();
    return {gameObject().position().xy(),
            pixelsPerUnit(),
            {static_cast<float>(e.screenWidth()) * 0.5f, static_cast<float>(e.screenHeight()) * 0.5f}};
}

Vec2 Camera::worldToScreen(Vec2 world) const { return projection().toScreen(world); }

Vec2 Camera::screenToWorld(Vec2 screen) const { return projection().toWorld(screen); }

}  // namespace platform
