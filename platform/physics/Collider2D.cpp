/*
 * Joins the scene's physics world on enable, but leaves through world_, because the object may
 * have changed scene since then.
 */
#include "platform/physics/Collider2D.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace platform {

Collider2D::~Collider2D() {
    if (world_) world_->remove(*this);
}

void Collider2D::fields(FieldVisitor& v) {
    v.field("offset", offset);
    v.field("isTrigger", isTrigger);
}

void Collider2D::onEnable() {
    if (auto* world = scene().system<PhysicsWorld>()) world->add(*this);
}

void Collider2D::onDisable() {
    if (world_) world_->remove(*this);
}

}  // namespace platform
