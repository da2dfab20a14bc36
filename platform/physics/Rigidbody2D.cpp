/*
 * Keeps a rigid body's membership of its scene's PhysicsWorld in step with being enabled;
 * destruction also ends a membership still held.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace platform {

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->remove(*this);
}

void Rigidbody2D::onEnable() {
    if (auto* world = scene().system<PhysicsWorld>()) world->add(*this);
}

void Rigidbody2D::onDisable() {
    if (world_) world_->remove(*this);
}

}  // namespace platform
