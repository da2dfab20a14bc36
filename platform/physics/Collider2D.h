#pragma once
// The base of the 2D colliders. While enabled and active in the hierarchy a collider has a body in
// its scene's PhysicsWorld; the world follows the object's transform (position, rotation, lossy
// scale) at each physics step and before each query, looking again only at colliders whose
// transform (or a parent's) or authored shape changed since. Every collider of this game is a trigger:
// overlaps raise events (see TriggerListener) and nothing pushes anything.
#include <cstdint>
#include <string>

#include "platform/physics/ColliderGeometry.h"
#include "platform/scene/Component.h"

class b2Body;

namespace platform {

class PhysicsWorld;
class TriggerPairs;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    void fields(FieldVisitor& v) override;

    // The shape in the object's space at this lossy scale; None when it has no area.
    virtual ColliderGeometry geometry(Vec2 scale) const = 0;
    // What is wrong with the authored shape, for the log; empty when nothing is.
    virtual std::string shapeProblem() const { return {}; }

    // True while the collider takes part in overlaps and queries.
    bool inWorld() const { return world_ != nullptr; }
    // How many times the world has brought this collider's body up to date (placed, re-posed or
    // rebuilt); a collider whose object stands still keeps its count.
    std::uint64_t syncCount() const { return syncCount_; }

    Vec2 offset;
    // Kept for scene files; solid colliders are not simulated, every collider acts as a trigger.
    bool isTrigger = true;

protected:
    void onEnable() override;
    void onDisable() override;
    // Whether the subclass's shape fields changed since keepShapeFields last copied them.
    virtual bool shapeFieldsEdited() const = 0;
    virtual void keepShapeFields() = 0;

private:
    friend class PhysicsWorld;
    friend class TriggerPairs;

    // Kept by the world that holds this collider.
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::uint64_t serial_ = 0;              // order of entry into the world; 0 while out of it
    const GameObject* attached_ = nullptr;  // the object whose Rigidbody2D carries this collider
    bool synced_ = false;                   // body_ matches the fields below
    std::uint64_t syncedAt_ = 0;            // GameObject::transformClock() when last brought up to date
    Vec2 syncedOffset_;
    Vec2 syncedPosition_;
    float syncedRotation_ = 0;
    ColliderGeometry syncedGeometry_;
    std::uint64_t syncCount_ = 0;
};

}  // namespace platform
