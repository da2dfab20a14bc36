#pragma once
// Wiring the physics into the engine.
namespace platform {

class ComponentRegistry;
class Engine;

// BoxCollider2D, CircleCollider2D, PolygonCollider2D and Rigidbody2D, by those names.
void registerPhysicsComponents(ComponentRegistry& registry);

// Gives the persistent scene, and every scene the engine builds from now on, a PhysicsWorld.
// Colliders enabled before their scene had one stay out of it: install before loading scenes.
void installPhysics(Engine& engine);

}  // namespace platform
