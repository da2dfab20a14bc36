#pragma once
// Lets input routing find world objects under the pointer through the scene's physics: the
// objects of every collider containing the point.
#include "platform/input/WorldPointQuery.h"
#include "platform/scene/SceneSystem.h"

namespace platform {

class Engine;
class Scene;

class PhysicsPointQuery final : public SceneSystem, public WorldPointQuery {
public:
    explicit PhysicsPointQuery(Scene& scene) : scene_(scene) {}
    void objectsAt(Vec2 world, std::vector<GameObject*>& out) override;

    // Gives the persistent scene and every scene made from now on one (after installPhysics).
    static void install(Engine& engine);

private:
    Scene& scene_;
};

}  // namespace platform
