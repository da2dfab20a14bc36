#pragma once
// A scene object: name, tag, physics layer, activation, a 2D transform (with z for depth), children
// by index and components. Objects are owned by their parent; hold them elsewhere through Ref.
// Whether the object is active in the hierarchy is kept up to date on every change (activation,
// reparenting), so asking costs nothing; every transform change is stamped, so systems that follow
// transforms (physics) can skip what did not move.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace platform {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return hierarchyActive_ && !destroyed_; }
    void setActive(bool on);
    bool isDestroyed() const { return destroyed_; }

    // Transform. Rotation is about z, in degrees, counter-clockwise.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float deg);
    Vec3 position() const;  // world
    void setPosition(Vec3 world);
    Vec2 lossyScale() const;
    float rotation() const;  // world
    Vec2 worldToLocal(Vec2 world) const;
    Vec2 localToWorld(Vec2 local) const;
    // When this object's own transform or parent last changed, on transformClock().
    std::uint64_t transformStamp() const { return transformStamp_; }
    // True when this object or any parent changed its transform after `stamp`.
    bool transformChangedSince(std::uint64_t stamp) const;
    // A count that every transform change advances (shared by all scenes: objects move between them).
    static std::uint64_t transformClock() { return transformClock_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    void setParent(GameObject* newParent, bool keepWorldPosition = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // "a/b/c" below this object, by names.
    GameObject* find(std::string_view path) const;
    GameObject* findInDescendants(std::string_view name) const;
    bool isDescendantOf(const GameObject* ancestor) const;

    // Components.
    template <class T, class... Args>
    T* addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    Component* addComponent(std::shared_ptr<Component> component);
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    Scene& scene() const { return *scene_; }
    std::shared_ptr<GameObject> selfShared() { return shared_from_this(); }

private:
    friend class Scene;
    void attachChild(std::shared_ptr<GameObject> child, int index = -1);
    std::shared_ptr<GameObject> detachChild(GameObject* child);
    void propagateActive(bool wasActive);
    void refreshHierarchyActive();
    void touchTransform() { transformStamp_ = ++transformClock_; }

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool awoken_ = false;
    bool hierarchyActive_ = true;  // this object and every parent are active themselves
    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    std::uint64_t transformStamp_ = 0;
    static inline std::uint64_t transformClock_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    addComponent(std::shared_ptr<Component>(std::move(c)));
    return raw;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (!c->isDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (const auto& ch : children_)
        if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (const auto& c : components_)
        if (!c->isDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& ch : children_) {
        auto more = ch->getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

template <class T>
void FieldVisitor::ref(std::string_view name, Ref<T>& r) {
    T* t = r.get();
    Ref<GameObject> o = t ? &t->gameObject() : nullptr;
    object(name, o);
    GameObject* g = o.get();
    r = g ? g->getComponent<T>() : nullptr;
}

template <class T>
void FieldVisitor::refs(std::string_view name, std::vector<Ref<T>>& list) {
    std::vector<Ref<GameObject>> objs;
    for (auto& r : list) objs.push_back(r ? &r->gameObject() : nullptr);
    objects(name, objs);
    list.clear();
    for (auto& o : objs) list.push_back(o ? o->getComponent<T>() : nullptr);
}

}  // namespace platform
