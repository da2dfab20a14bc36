#pragma once
// A scene's 2D physics: one Box2D world without gravity holding a body for every enabled collider
// of the scene. Colliders under a Rigidbody2D become dynamic bodies that are moved by hand
// (teleported to their object each step); the rest are static. Only triggers exist, so Box2D only
// finds overlaps; nothing is pushed.
//
// Each physics step: bring every collider that moved, turned, changed scale or shape up to date
// (a collider whose object and parents kept their transforms, and whose shape fields kept their
// values, is not looked at), step, then deliver the overlap events of that step (see TriggerListener).
// Queries bring the colliders up to date first too, so they see objects moved since the last step.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/TriggerPairs.h"
#include "platform/scene/SceneSystem.h"

class b2World;

namespace platform {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Scene;

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void fixedStep(float dt) override;

    // The nearest collider of the mask's layers along the ray; one containing `origin` is hit at
    // distance 0. A zero direction only looks at the origin. Rays longer than
    // kMaxRayDistance are cut there.
    std::optional<RaycastHit2D> raycast(Vec2 origin, Vec2 direction, float distance,
                                        int layerMask = kAllLayers);
    // The first collider containing the point, in the order colliders entered the world.
    Collider2D* overlapPoint(Vec2 point, int layerMask = kAllLayers);
    // Every collider containing the point, in the order colliders entered the world.
    std::vector<Collider2D*> overlapPointAll(Vec2 point, int layerMask = kAllLayers);

    static constexpr float kMaxRayDistance = 1e5f;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct Rigid {
        Rigidbody2D* body;
        const GameObject* object;
    };
    struct Pose {
        Vec2 position;
        float rotation = 0;  // degrees
        Vec2 scale;
        const GameObject* attached = nullptr;
    };

    void add(Collider2D& c);
    void remove(Collider2D& c);
    void add(Rigidbody2D& r);
    void remove(Rigidbody2D& r);
    static void detach(Collider2D& c);

    void sync();
    static bool needsSync(const Collider2D& c);
    void syncCollider(Collider2D& c);
    bool pose(const GameObject& object, Pose& out) const;
    void createBody(Collider2D& c, const Pose& p);
    void setShape(Collider2D& c, const ColliderGeometry& g, bool report);
    // Colliders and rigid bodies whose object moved to another scene go to that scene's world.
    bool rehomeIfMoved(Collider2D& c);
    bool rehomeIfMoved(const Rigid& r);
    void collectAt(Vec2 point, int layerMask, std::vector<Collider2D*>& out);
    static bool enteredBefore(const Collider2D* x, const Collider2D* y);

    Scene& scene_;
    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;  // in order of entry
    std::vector<Rigid> rigids_;
    std::vector<const GameObject*> rigidObjects_;  // sorted, for the walk up from each collider
    bool rigidObjectsStale_ = false;
    std::uint64_t nextSerial_ = 1;
    TriggerPairs pairs_;
    std::vector<Collider2D*> queryScratch_;
};

}  // namespace platform
