/*
 * Mirrors colliders into a Box2D world, one body with at most one sensor fixture for each, and
 * reads overlaps, point queries and raycasts back from it. Adding a collider only lists it; its
 * body is built by the next sync(), which runs before each step and query and also moves, reshapes
 * or rehomes what changed. The object's transform is the authority, and Box2D never writes back to
 * it. A Rigidbody2D has no body of its own: it makes the colliders on and below its object
 * dynamic. Entry order, kept in serial_, settles ties in query results.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Engine.h"

namespace platform {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// The topmost ancestor is left out: Gun under Ship under a root gives "/Ship/Gun", and the root
// itself gives "/".
std::string pathOf(const GameObject& object) {
    std::string path;
    for (const GameObject* o = &object; o && o->parent(); o = o->parent()) path = "/" + o->name() + path;
    return path.empty() ? "/" : path;
}

class PointQuery : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, int mask, std::vector<Collider2D*>& out)
        : point_(point), mask_(mask), out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = colliderOf(fixture);
        // The tree only compares bounding boxes, so the exact shape is tested here. The layer is
        // read from the object at query time, so changing it needs no sync.
        if (inLayerMask(c->gameObject().layer(), mask_) && fixture->TestPoint(point_)) out_.push_back(c);
        return true;
    }

private:
    b2Vec2 point_;
    int mask_;
    std::vector<Collider2D*>& out_;
};

class NearestRay : public b2RayCastCallback {
public:
    using Order = bool (*)(const Collider2D*, const Collider2D*);
    NearestRay(int mask, Order enteredBefore) : mask_(mask), enteredBefore_(enteredBefore) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& /*normal*/,
                        float fraction) override {
        Collider2D* c = colliderOf(fixture);
        if (!inLayerMask(c->gameObject().layer(), mask_)) return -1;  // look through it
        // Equal distances go to the collider that entered the world first, whatever the tree's order.
        if (!hit || fraction < bestFraction || (fraction == bestFraction && enteredBefore_(c, hit))) {
            hit = c;
            bestFraction = fraction;
            bestPoint = point;
        }
        // Clips the ray to this hit: farther fixtures drop out, while nearer ones can still be
        // reported.
        return fraction;
    }

    Collider2D* hit = nullptr;
    float bestFraction = 1;
    b2Vec2 bestPoint{0, 0};

private:
    int mask_;
    Order enteredBefore_;
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), world_(std::make_unique<b2World>(b2Vec2{0, 0})) {
    // A sleeping body would miss a static trigger moved onto it; triggers never need the
    // sweeps that keep fast solid bodies from passing through each other.
    world_->SetAllowSleeping(false);
    world_->SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Left here only when their object moved to a scene that outlives this one.
    std::vector<Collider2D*> colliders = std::move(colliders_);
    // Both lists are emptied and every world_ pointer cleared before anything is added elsewhere,
    // so the other world's add() does not call back into this one. The Box2D bodies are freed
    // along with world_.
    std::vector<Rigid> rigids = std::move(rigids_);
    for (Collider2D* c : colliders) detach(*c);
    for (const Rigid& r : rigids) r.body->world_ = nullptr;
    for (const Rigid& r : rigids)
        if (auto* w = r.body->scene().system<PhysicsWorld>(); w && w != this) w->add(*r.body);
    for (Collider2D* c : colliders)
        if (auto* w = c->scene().system<PhysicsWorld>(); w && w != this) w->add(*c);
    pairs_.clear();
}

void PhysicsWorld::add(Collider2D& c) {
    if (c.world_ == this) return;
    if (c.world_) c.world_->remove(c);
    c.world_ = this;
    // A collider that leaves and comes back gets a new number, so it then loses ties to those that
    // stayed.
    c.serial_ = nextSerial_++;
    colliders_.push_back(&c);
}

void PhysicsWorld::remove(Collider2D& c) {
    if (c.world_ != this) return;
    if (c.body_) world_->DestroyBody(c.body_);
    colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &c));
    detach(c);
}

void PhysicsWorld::detach(Collider2D& c) {
    c.world_ = nullptr;
    c.body_ = nullptr;
    c.serial_ = 0;
    c.attached_ = nullptr;
    // Makes the next sync after re-entry build a new body, whatever the other synced fields still
    // hold.
    c.synced_ = false;
}

void PhysicsWorld::add(Rigidbody2D& r) {
    if (r.world_ == this) return;
    if (r.world_) r.world_->remove(r);
    r.world_ = this;
    rigids_.push_back({&r, &r.gameObject()});
    // The sorted object list is rebuilt once in the next sync, however many rigid bodies come or
    // go before it.
    rigidObjectsStale_ = true;
}

void PhysicsWorld::remove(Rigidbody2D& r) {
    if (r.world_ != this) return;
    rigids_.erase(std::find_if(rigids_.begin(), rigids_.end(), [&](const Rigid& x) { return x.body == &r; }));
    r.world_ = nullptr;
    rigidObjectsStale_ = true;
}

// Catches an object that changed scene while its collider stayed enabled. True means the collider
// has left colliders_, even if the new scene has no world to take it.
bool PhysicsWorld::rehomeIfMoved(Collider2D& c) {
    if (&c.scene() == &scene_) return false;
    remove(c);
    if (auto* w = c.scene().system<PhysicsWorld>()) w->add(c);
    return true;
}

bool PhysicsWorld::rehomeIfMoved(const Rigid& r) {
    if (&r.object->scene() == &scene_) return false;
    // Taken out first because r may refer to an element of rigids_, which remove() erases.
    Rigidbody2D& body = *r.body;
    remove(body);
    if (auto* w = body.scene().system<PhysicsWorld>()) w->add(body);
    return true;
}

void PhysicsWorld::sync() {
    // Rehoming erases entry i and the next one slides into its place, so the index advances only
    // when nothing was removed. Rigid bodies are settled before colliders because pose() searches
    // their object list.
    for (std::size_t i = 0; i < rigids_.size();)
        if (!rehomeIfMoved(rigids_[i])) ++i;
    // A rigid body that came or went may carry any collider below it: look at all of them once.
    const bool rigidsChanged = rigidObjectsStale_;
    if (rigidObjectsStale_) {
        rigidObjects_.clear();
        for (const Rigid& r : rigids_) rigidObjects_.push_back(r.object);
        // Sorted for the binary search in pose(); std::less gives unrelated pointers a consistent
        // order.
        std::sort(rigidObjects_.begin(), rigidObjects_.end(), std::less<const GameObject*>());
        rigidObjectsStale_ = false;
    }
    for (std::size_t i = 0; i < colliders_.size();) {
        Collider2D& c = *colliders_[i];
        if (rehomeIfMoved(c)) continue;
        if (rigidsChanged || needsSync(c)) syncCollider(c);
        ++i;
    }
}

bool PhysicsWorld::needsSync(const Collider2D& c) {
    // offset and the shape fields are compared with copies because they are plain members, and
    // writing them does not touch the transform clock.
    return !c.synced_ || c.gameObject().transformChangedSince(c.syncedAt_) ||
           !(c.offset == c.syncedOffset_) || c.shapeFieldsEdited();
}

// Composes the world pose from the object upwards and finds the nearest rigid body on the way, the
// object itself first. Local (1, 0) under an unturned parent at (10, 5) with scale (2, 2) lands at
// (12, 5). Returns false if any result is not finite.
bool PhysicsWorld::pose(const GameObject& object, Pose& out) const {
    const bool anyRigid = !rigidObjects_.empty();
    auto isRigid = [&](const GameObject* o) {
        return anyRigid && std::binary_search(rigidObjects_.begin(), rigidObjects_.end(), o,
                                              std::less<const GameObject*>());
    };
    const Vec3 lp = object.localPosition(), ls = object.localScale();
    Vec2 p{lp.x, lp.y}, s{ls.x, ls.y};
    float rot = object.localRotation();
    const GameObject* attached = isRigid(&object) ? &object : nullptr;
    // The same composition as GameObject::localToWorld, without the trigonometry of unturned parents.
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        const Vec3 op = o->localPosition(), os = o->localScale();
        const float r = o->localRotation();
        p = r == 0 ? Vec2{p.x * os.x + op.x, p.y * os.y + op.y}
                   : transformPoint(p, {os.x, os.y}, r, {op.x, op.y});
        s = {s.x * os.x, s.y * os.y};
        rot += r;
        if (!attached && isRigid(o)) attached = o;
    }
    out = {p, rot, s, attached};
    return finite(p) && finite(s) && std::isfinite(rot);
}

void PhysicsWorld::syncCollider(Collider2D& c) {
    Pose p;
    // Where asserts are off, syncedAt_ stays as it was, so the next sync tries again; a new
    // collider has no body until a pose is good.
    if (!pose(c.gameObject(), p)) {
        assert(!"a collider's object has a position, rotation or scale that is not a number");
        return;  // keep the last good body
    }
    // Scale and offset are baked into the geometry, position and rotation into the body. Moving an
    // object therefore costs one SetTransform, while resizing it rebuilds the fixture.
    const ColliderGeometry g = c.geometry(p.scale);
    // Passing from one rigid body to another also counts as fresh, though the body stays dynamic,
    // so its contacts start anew.
    const bool fresh = !c.synced_ || p.attached != c.attached_;
    const bool reshaped = !c.synced_ || !(g == c.syncedGeometry_);
    if (fresh) createBody(c, p);
    if (fresh || reshaped) setShape(c, g, reshaped);
    // A fresh body was already placed by createBody.
    if (!fresh && (!(p.position == c.syncedPosition_) || p.rotation != c.syncedRotation_)) {
        c.body_->SetTransform(toB2(p.position), p.rotation * kDegToRad);
        // Only dynamic bodies can have velocity; clearing it keeps the step from carrying the body
        // off its object's pose.
        if (c.attached_) {
            c.body_->SetLinearVelocity({0, 0});
            c.body_->SetAngularVelocity(0);
        }
    }
    c.syncedPosition_ = p.position;
    c.syncedRotation_ = p.rotation;
    c.syncedOffset_ = c.offset;
    c.keepShapeFields();
    c.syncedAt_ = GameObject::transformClock();
    c.synced_ = true;
    ++c.syncCount_;
}

// A change of body type is also rebuilt from scratch: Box2D looks for the new body's contacts on
// the coming step, while a body whose type is changed would wait a step longer.
void PhysicsWorld::createBody(Collider2D& c, const Pose& p) {
    if (c.body_) world_->DestroyBody(c.body_);
    b2BodyDef def;
    // Box2D makes no contact between two static bodies, so an overlap is noticed only if at least
    // one side is carried by a rigid body.
    def.type = p.attached ? b2_dynamicBody : b2_staticBody;
    def.position = toB2(p.position);
    def.angle = p.rotation * kDegToRad;
    def.gravityScale = 0;
    def.fixedRotation = true;
    def.allowSleep = false;
    c.body_ = world_->CreateBody(&def);
    c.attached_ = p.attached;
}

void PhysicsWorld::setShape(Collider2D& c, const ColliderGeometry& g, bool report) {
    while (b2Fixture* f = c.body_->GetFixtureList()) c.body_->DestroyFixture(f);
    c.syncedGeometry_ = g;
    b2FixtureDef def;
    // Sensors report touching without any collision response.
    def.isSensor = true;
    // colliderOf() reads this back. It stays valid because a collider leaving the world has its
    // body destroyed.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    b2CircleShape circle;
    b2PolygonShape polygon;
    switch (g.kind) {
        case ColliderGeometry::Kind::None:
            // report is false when only the body was replaced, so a bad shape is logged when its
            // geometry changes, not each time a rigid body comes or goes. The body stays without a
            // fixture and takes no part in overlaps or queries.
            if (report)
                if (const std::string problem = c.shapeProblem(); !problem.empty())
                    scene_.engine().log("physics: " + pathOf(c.gameObject()) + ": " + c.typeName() + ": " +
                                        problem);
            return;
        case ColliderGeometry::Kind::Circle:
            circle.m_p = toB2(g.points[0]);
            circle.m_radius = g.radius;
            def.shape = &circle;
            break;
        case ColliderGeometry::Kind::Polygon: {
            b2Vec2 v[ColliderGeometry::kMaxPoints];
            for (int i = 0; i < g.count; ++i) v[i] = toB2(g.points[static_cast<std::size_t>(i)]);
            polygon.Set(v, g.count);
            def.shape = &polygon;
            break;
        }
    }
    // Box2D copies the shape, so the local circle and polygon may go out of scope.
    c.body_->CreateFixture(&def);
}

void PhysicsWorld::fixedStep(float dt) {
    sync();
    // Sensor contacts leave the solver nothing to resolve, so one iteration of each kind is
    // enough.
    world_->Step(dt, 1, 1);
    pairs_.beginStep();
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        // A contact exists as soon as the bounding boxes overlap; touching means the shapes do.
        if (!contact->IsTouching()) continue;
        Collider2D* a = colliderOf(contact->GetFixtureA());
        Collider2D* b = colliderOf(contact->GetFixtureB());
        // Colliders carried by the same rigid body never report each other.
        if (a->attached_ == b->attached_) continue;
        pairs_.touching(*a, *b);
    }
    // Kept until the contact walk is over: removing a collider destroys its body and the contacts
    // in that list.
    pairs_.deliver();
}

bool PhysicsWorld::enteredBefore(const Collider2D* x, const Collider2D* y) { return x->serial_ < y->serial_; }

// Does not sync, so callers must do that first. Results are in entry order, oldest first.
void PhysicsWorld::collectAt(Vec2 point, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    if (!finite(point)) return;
    PointQuery query(toB2(point), layerMask, out);
    b2AABB box;
    box.lowerBound = box.upperBound = toB2(point);
    world_->QueryAABB(&query, box);
    std::sort(out.begin(), out.end(), enteredBefore);
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, int layerMask) {
    sync();
    collectAt(point, layerMask, queryScratch_);
    return queryScratch_.empty() ? nullptr : queryScratch_.front();
}

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vec2 point, int layerMask) {
    sync();
    std::vector<Collider2D*> out;
    collectAt(point, layerMask, out);
    return out;
}

std::optional<RaycastHit2D> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance,
                                                  int layerMask) {
    if (!finite(origin) || !finite(direction) || std::isnan(distance)) return std::nullopt;
    // This call also syncs the world for the RayCast below. It is needed because Box2D reports no
    // hit on a shape the ray starts inside, and it answers even for a zero direction or distance.
    if (Collider2D* inside = overlapPoint(origin, layerMask)) return RaycastHit2D{inside, origin, 0};
    const float length = direction.length();
    // The cap turns an infinite distance into a finite end point.
    const float reach = std::min(distance, kMaxRayDistance);
    if (!(length > 0) || !(reach > 0)) return std::nullopt;
    // direction need not be normalized: (3, 4) with distance 10 ends at origin + (6, 8), and a hit
    // at fraction 0.25 is 2.5 away.
    const Vec2 end = origin + direction * (reach / length);
    NearestRay ray(layerMask, enteredBefore);
    world_->RayCast(&ray, toB2(origin), toB2(end));
    if (!ray.hit) return std::nullopt;
    return RaycastHit2D{ray.hit, {ray.bestPoint.x, ray.bestPoint.y}, ray.bestFraction * reach};
}

}  // namespace platform
