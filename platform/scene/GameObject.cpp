/*
 * Keeps the object tree: each parent owns its children through shared_ptr, and a child points back
 * with a raw parent_. Local position, scale and rotation are stored, while world values are worked
 * out by walking up the parents on each call. The active state of the whole chain is cached in
 * hierarchyActive_, so a change of activeSelf_ or parent first refreshes that cache down the
 * subtree and then tells the scene, once, if the state really flipped.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/scene/Scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool on) {
    if (on == activeSelf_ || destroyed_) return;
    const bool was = activeInHierarchy();
    activeSelf_ = on;
    refreshHierarchyActive();
    scene_->markFrameListsStale();
    propagateActive(was);
}

void GameObject::refreshHierarchyActive() {
    // Reads the parent's cached flag, so the parent must be refreshed before its children. When
    // the result is unchanged the subtree is skipped, as nothing below can differ.
    const bool now = activeSelf_ && (!parent_ || parent_->hierarchyActive_);
    if (now == hierarchyActive_) return;
    hierarchyActive_ = now;
    for (const auto& c : children_) c->refreshHierarchyActive();
}

// wasActive must be read before the change and the cache refreshed after it, or the flip goes
// unnoticed.
void GameObject::propagateActive(bool wasActive) {
    const bool now = activeInHierarchy();
    if (now == wasActive) return;
    if (now)
        scene_->objectBecameActive(*this);
    else
        scene_->objectBecameInactive(*this);
}

void GameObject::setLocalPosition(Vec3 p) {
    const bool moved = !(p == localPosition_);
    localPosition_ = p;
    if (moved) touchTransform();
}

void GameObject::setLocalScale(Vec3 s) {
    const bool moved = !(s == localScale_);
    localScale_ = s;
    if (moved) touchTransform();
}

void GameObject::setLocalRotation(float deg) {
    const bool moved = !(deg == localRotation_);
    localRotation_ = deg;
    if (moved) touchTransform();
}

// An ancestor's newer stamp counts too, because world placement depends on the whole chain. A
// stamp equal to the given one is no change.
bool GameObject::transformChangedSince(std::uint64_t stamp) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->transformStamp_ > stamp) return true;
    return false;
}

Vec3 GameObject::position() const {
    if (!parent_) return localPosition_;
    const Vec2 p = parent_->localToWorld(localPosition_.xy());
    // Depth simply adds up along the parents, untouched by scale or rotation: local 2 under a
    // parent at 5 gives 7.
    return {p.x, p.y, parent_->position().z + localPosition_.z};
}

void GameObject::setPosition(Vec3 world) {
    if (!parent_) {
        setLocalPosition(world);
        return;
    }
    const Vec2 l = parent_->worldToLocal(world.xy());
    setLocalPosition({l.x, l.y, world.z - parent_->position().z});
}

// Multiplies the scales per axis and ignores rotation, so it is only approximate when a rotated
// object sits under an unevenly scaled parent.
Vec2 GameObject::lossyScale() const {
    Vec2 s{localScale_.x, localScale_.y};
    for (const GameObject* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y};
    return s;
}

float GameObject::rotation() const {
    float r = localRotation_;
    for (const GameObject* o = parent_; o; o = o->parent_) r += o->localRotation_;
    return r;
}

Vec2 GameObject::localToWorld(Vec2 local) const {
    Vec2 p = transformPoint(local, {localScale_.x, localScale_.y}, localRotation_, localPosition_.xy());
    for (const GameObject* o = parent_; o; o = o->parent_)
        p = transformPoint(p, {o->localScale_.x, o->localScale_.y}, o->localRotation_,
                           o->localPosition_.xy());
    return p;
}

// With no rotation, position 10 and scale 2, world x 16 becomes 6 and then 3. An axis scaled to
// zero cannot be undone and yields 0.
Vec2 GameObject::worldToLocal(Vec2 world) const {
    // Undo the chain from the top down.
    std::vector<const GameObject*> chain;
    for (const GameObject* o = this; o; o = o->parent_) chain.push_back(o);
    Vec2 p = world;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const GameObject* o = *it;
        p = p - o->localPosition_.xy();
        p = transformPoint(p, {1, 1}, -o->localRotation_, {0, 0});
        p = {o->localScale_.x != 0 ? p.x / o->localScale_.x : 0,
             o->localScale_.y != 0 ? p.y / o->localScale_.y : 0};
    }
    return p;
}

// A negative or too large index appends. Only the cached flag is refreshed here; telling the scene
// about a flip is left to the caller, as setParent does.
void GameObject::attachChild(std::shared_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    raw->touchTransform();
    if (index < 0 || index >= static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
    raw->refreshHierarchyActive();
    scene_->markFrameListsStale();
}

std::shared_ptr<GameObject> GameObject::detachChild(GameObject* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    // This copy keeps the child alive once the list lets go of it.
    auto keep = *it;
    children_.erase(it);
    keep->parent_ = nullptr;
    keep->touchTransform();
    // Without a parent the child counts as active whenever its own flag is on, even if the old
    // parent was hidden, until it is attached again.
    keep->refreshHierarchyActive();
    scene_->markFrameListsStale();
    return keep;
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    if (!newParent) newParent = &scene_->root();
    // Refusing itself and its own descendants keeps the tree free of cycles, which would make the
    // parent walks endless.
    if (newParent == parent_ || newParent == this || newParent->isDescendantOf(this)) return;
    // World values and the active state must be read before detaching, while the old parents still
    // contribute to them.
    const Vec3 world = position();
    const Vec2 worldScale = lossyScale();
    const float worldRot = rotation();
    const bool was = activeInHierarchy();
    std::shared_ptr<GameObject> self = parent_ ? parent_->detachChild(this) : shared_from_this();
    newParent->attachChild(self);
    if (keepWorldPosition) {
        setPosition(world);
        const Vec2 ps = newParent->lossyScale();
        // World scale 6 under a parent scaled 2 becomes local 3. Under a zero scale the world
        // value is stored as it is.
        localScale_.x = ps.x != 0 ? worldScale.x / ps.x : worldScale.x;
        localScale_.y = ps.y != 0 ? worldScale.y / ps.y : worldScale.y;
        localRotation_ = worldRot - newParent->rotation();
        touchTransform();
    }
    // Compares only the states before and after the move, so going from one active parent to
    // another notifies nobody.
    propagateActive(was);
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        assert(!"child index out of range");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)].get();
}

int GameObject::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index counts after removal: moving A to 1 in A, B, C gives B, A, C.
void GameObject::setSiblingIndex(int index) {
    if (!parent_) return;
    GameObject* p = parent_;
    auto self = p->detachChild(this);
    p->attachChild(std::move(self), index);
}

// Follows one name per level and takes the first live match without backtracking, so a twin
// sibling holding the rest of the path is not tried. An empty path returns this object.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : cur->children_)
            if (!c->destroyed_ && c->name_ == part) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

// Searches depth first: a child's whole subtree comes before its next sibling, and destroyed
// children are skipped with everything below them.
GameObject* GameObject::findInDescendants(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == name) return c.get();
        if (auto* f = c->findInDescendants(name)) return f;
    }
    return nullptr;
}

bool GameObject::isDescendantOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Component* GameObject::addComponent(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    // The owner must be set before the scene hears of the component, since scene() goes through
    // it.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    scene_->markFrameListsStale();
    scene_->componentAdded(*raw);
    return raw;
}

}  // namespace platform
