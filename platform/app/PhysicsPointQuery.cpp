/*
 * Answers which game objects lie under a world point by asking the scene's physics world for
 * overlapping colliders.
 */
#include "platform/app/PhysicsPointQuery.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace platform {

void PhysicsPointQuery::objectsAt(Vec2 world, std::vector<GameObject*>& out) {
    PhysicsWorld* physics = scene_.system<PhysicsWorld>();
    if (!physics) return;
    // Appends to out without clearing it; an object with two colliders over the point goes in
    // twice.
    for (Collider2D* c : physics->overlapPointAll(world)) out.push_back(&c->gameObject());
}

void PhysicsPointQuery::install(Engine& engine) {
    auto add = [](Scene& scene) { scene.addSystem(std::make_unique<PhysicsPointQuery>(scene)); };
    add(engine.persistentScene());
    engine.addSystemInstaller(add);
}

}  // namespace platform
