/*
 * Registers the physics components and gives scenes their PhysicsWorld, which colliders look up
 * when they are enabled.
 */
#include "platform/physics/PhysicsSetup.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Engine.h"

namespace platform {

namespace {

void addWorld(Scene& scene) {
    // A scene that already has a world keeps it, so its colliders are not split between two.
    if (!scene.system<PhysicsWorld>()) scene.addSystem(std::make_unique<PhysicsWorld>(scene));
}

}  // namespace

void registerPhysicsComponents(ComponentRegistry& registry) {
    registry.add<BoxCollider2D>("BoxCollider2D");
    registry.add<CircleCollider2D>("CircleCollider2D");
    registry.add<PolygonCollider2D>("PolygonCollider2D");
    registry.add<Rigidbody2D>("Rigidbody2D");
}

void installPhysics(Engine& engine) {
    // The persistent scene already exists, so the installer would come too late for it.
    addWorld(engine.persistentScene());
    engine.addSystemInstaller(addWorld);
}

}  // namespace platform
