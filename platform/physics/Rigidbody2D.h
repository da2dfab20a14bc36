#pragma once
// Marks an object (and the colliders under it) as moving: only pairs where at least one side has
// an enabled rigid body raise overlap events. It is kinematic and feels no gravity; the object's
// transform alone moves it. Add it at run time to start events and disable it to end them.
#include "platform/scene/Component.h"

namespace platform {

class PhysicsWorld;

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;
    const char* typeName() const override { return "Rigidbody2D"; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace platform
