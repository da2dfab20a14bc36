/*
 * Runs a scene's object tree from creation through waking and frames to destruction. GameObject
 * reports changes through objectBecameActive, objectBecameInactive, componentAdded and
 * componentEnabledChanged, which bring a component's callbacks in line with its flags. The flags
 * awoken_, enabledCalled_ and started_ change before the matching callback runs, so a callback
 * that re-enters the scene does not set itself off again. tick works through the per-phase lists
 * of buildFrameLists, then runs the due destructions, and only after that frees what the graveyard
 * holds.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/scene/SceneSerializer.h"

namespace platform {

namespace {

// Parents come before their children, and an inactive or destroyed object cuts off its whole
// subtree. The ancestors of the starting object are not looked at, so callers that care test
// activeInHierarchy themselves.
void walkActive(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    out.push_back(&o);
    for (int i = 0; i < o.childCount(); ++i) walkActive(*o.child(i), out);
}

void walkAll(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (int i = 0; i < o.childCount(); ++i) walkAll(*o.child(i), out);
}

}  // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
    root_ = std::make_shared<GameObject>(*this, "");
}

Scene::~Scene() {
    // Leaving the scene destroys every object, so onDisable and onDestroy run (saving on exit relies on it).
    std::vector<GameObject*> top;
    // destroyNow detaches each object from the root, which would shift the child indices under a
    // direct loop, so the top objects are copied out first.
    for (int i = 0; i < root_->childCount(); ++i) top.push_back(root_->child(i));
    for (auto* o : top) destroyNow(o);
    // Systems go after the objects, so onDisable and onDestroy can still find them through
    // system<T>().
    systems_.clear();
}

GameObject* Scene::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_shared<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    (parent ? parent : root_.get())->attachChild(std::move(obj));
    return raw;
}

GameObject* Scene::instantiate(const GameObject& templ, Vec3 position, GameObject* parent) {
    GameObject* copy = SceneSerializer::clone(templ, *this, parent, &position);
    return copy;
}

GameObject* Scene::instantiate(const GameObject& templ, GameObject* parent) {
    return SceneSerializer::clone(templ, *this, parent, nullptr);
}

// A delay that is not positive counts as zero, and the rest is rounded to the nearest microsecond:
// 0.25 s asked for at 1000000 falls due at 1250000. Even a zero delay waits for runDestroys at the
// end of a tick.
void Scene::destroy(GameObject* object, float delaySeconds) {
    if (!object || object->isDestroyed()) return;
    const double d = delaySeconds > 0 ? delaySeconds : 0;
    destroys_.push_back({Ref<GameObject>(object), nowMicros_ + static_cast<std::int64_t>(d * 1e6 + 0.5)});
}

void Scene::destroyImmediate(GameObject* object) { destroyNow(object); }

// onDisable runs only if onEnable did, and onDestroy only if awake did, so a component that never
// woke goes without a callback. The entry stays in the object's components_, which is why loops
// over that list test destroyed_.
void Scene::destroyComponent(Component* c) {
    if (!c || c->destroyed_) return;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
    }
    if (c->awoken_) c->onDestroy();
    c->destroyed_ = true;
    markFrameListsStale();
    // Stopped after the callbacks, so that a routine or delayed call started inside onDisable or
    // onDestroy ends as well.
    routines_.stopAllOf(c);
    routines_.cancelInvokesOf(c);
}

void Scene::adopt(GameObject* object) {
    if (!object || object->isDestroyed() || &object->scene() == this) return;
    Scene& from = object->scene();
    std::vector<GameObject*> subtree;
    walkAll(*object, subtree);
    for (GameObject* o : subtree) {
        for (const auto& c : o->components_) from.routines_.stopAllOf(c.get());
        o->scene_ = this;
    }
    from.markFrameListsStale();
    GameObject* oldParent = object->parent_;
    // The returned pointer keeps the object alive while it belongs to neither tree.
    auto keep = oldParent ? oldParent->detachChild(object) : object->shared_from_this();
    root_->attachChild(std::move(keep));
}

void Scene::destroyNow(GameObject* object) {
    if (!object || object->isDestroyed() || object == root_.get()) return;
    std::vector<GameObject*> subtree;
    walkAll(*object, subtree);
    for (GameObject* o : subtree) {
        // Iterates over a copy, since a callback may add components to this object and so
        // reallocate the list; the copied pointers also keep the components alive meanwhile.
        for (const auto& c : std::vector<std::shared_ptr<Component>>(o->components_))
            destroyComponent(c.get());
        o->destroyed_ = true;
    }
    // The graveyard takes over ownership, so raw pointers in the running frame's lists stay valid
    // until tick clears it.
    if (object->parent_) graveyard_.push_back(object->parent_->detachChild(object));
}

// Due entries are copied and erased before the first destruction, because a callback may call
// destroy and grow destroys_. A request made there is handled by a later tick, even with no delay.
void Scene::runDestroys() {
    if (destroys_.empty()) return;
    std::vector<PendingDestroy> due;
    for (auto& d : destroys_)
        if (d.dueMicros <= nowMicros_) due.push_back(d);
    std::erase_if(destroys_,
                  [this](const PendingDestroy& d) { return d.dueMicros <= nowMicros_ || !d.object; });
    for (auto& d : due)
        if (auto* o = d.object.get()) destroyNow(o);
}

GameObject* Scene::find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return root_->find(path);
}

// Gives the first match in tree order; objects that are inactive, or below an inactive one, are
// not found.
GameObject* Scene::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> all;
    walkActive(*root_, all);
    for (auto* o : all)
        if (o != root_.get() && o->tag() == tag) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> all, out;
    walkActive(*root_, all);
    for (auto* o : all)
        if (o != root_.get() && o->tag() == tag) out.push_back(o);
    return out;
}

// Each component gets awake and then onEnable before the next one is looked at, so an awake cannot
// count on later siblings being awake. A disabled component is still awoken here and only misses
// onEnable.
void Scene::objectBecameActive(GameObject& object) {
    if (loading_) return;
    std::vector<GameObject*> objs;
    walkActive(object, objs);
    for (GameObject* o : objs) {
        if (!o->activeInHierarchy()) continue;  // a callback may have hidden it again
        o->awoken_ = true;
        for (const auto& c : std::vector<std::shared_ptr<Component>>(o->components_)) {
            if (c->destroyed_ || !o->activeInHierarchy()) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                c->awake();
            }
            // Tested again because awake may have disabled or destroyed the component, or hidden
            // its object.
            if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && o->activeInHierarchy()) {
                c->enabledCalled_ = true;
                c->onEnable();
            }
        }
    }
}

void Scene::objectBecameInactive(GameObject& object) {
    std::vector<GameObject*> objs;
    // walkActive would stop at an object that is already switched off, so the whole subtree is
    // visited and enabledCalled_ tells which components are owed onDisable.
    walkAll(object, objs);
    for (GameObject* o : objs)
        for (const auto& c : std::vector<std::shared_ptr<Component>>(o->components_)) {
            if (c->destroyed_) continue;
            routines_.stopAllOf(c.get());
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
        }
}

// On an inactive object, or during loading, nothing runs yet; objectBecameActive wakes the
// component later.
void Scene::componentAdded(Component& c) {
    if (loading_ || !c.owner_->activeInHierarchy()) return;
    c.awoken_ = true;
    c.awake();
    if (c.enabled_ && !c.destroyed_ && c.owner_->activeInHierarchy() && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        c.onEnable();
    }
}

void Scene::componentEnabledChanged(Component& c) {
    markFrameListsStale();
    if (loading_ || !c.owner_->activeInHierarchy()) return;
    if (c.enabled_) {
        if (!c.awoken_) {
            c.awoken_ = true;
            c.awake();
        }
        if (!c.enabledCalled_ && c.enabled_) {
            c.enabledCalled_ = true;
            c.onEnable();
        }
    } else if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
}

// A subtree under an inactive parent stays asleep until that parent is activated.
void Scene::finishLoading(GameObject* wakeFrom) {
    loading_ = false;
    GameObject* from = wakeFrom ? wakeFrom : root_.get();
    if (from->activeInHierarchy()) objectBecameActive(*from);
}

void Scene::buildFrameLists() {
    frameListsStale_ = false;
    FrameLists& l = frameLists_;
    for (auto* list : {&l.unstarted, &l.fixedUpdate, &l.update, &l.lateUpdate}) list->clear();
    walkScratch_.clear();
    walkActive(*root_, walkScratch_);
    for (GameObject* o : walkScratch_)
        for (const auto& c : o->components_) {
            if (!c->enabled_ || c->destroyed_) continue;
            Component* raw = c.get();
            // An unstarted component also enters its phase lists below, so it can start and update
            // within the same frame.
            if (!raw->started_) l.unstarted.push_back(raw);
            if (raw->hasPhase(Component::kFixedUpdatePhase)) l.fixedUpdate.push_back(raw);
            if (raw->hasPhase(Component::kUpdatePhase)) l.update.push_back(raw);
            if (raw->hasPhase(Component::kLateUpdatePhase)) l.lateUpdate.push_back(raw);
        }
    walkScratch_.clear();
}

void Scene::tick(std::int64_t dtMicros) {
    ++frame_;
    nowMicros_ += dtMicros;
    deltaTime_ = static_cast<float>(static_cast<double>(dtMicros) / 1e6);

    // The lists are this frame's snapshot; each component is checked again before every call, since
    // an earlier call may have hidden, disabled or destroyed it (destroyed objects stay allocated in
    // the graveyard until the frame ends). Components that appear during the frame start next frame.
    if (frameListsStale_) buildFrameLists();
    auto each = [](const std::vector<Component*>& list, auto&& fn) {
        for (Component* c : list)
            if (c->isActiveAndEnabled()) fn(c);
    };

    each(frameLists_.unstarted, [](Component* c) {
        if (!c->started_) {
            c->started_ = true;
            c->start();
        }
    });
    // The lists may serve many frames without a rebuild, so started components leave; one that was
    // hidden before its turn stays and is tried again.
    std::erase_if(frameLists_.unstarted, [](const Component* c) { return c->started_; });

    // 0.02f is slightly below 0.02, so plain truncation would give 19999; adding 0.5 gives 20000.
    const std::int64_t fixedMicros = static_cast<std::int64_t>(kFixedDeltaTime * 1e6 + 0.5);
    fixedAccumulator_ += dtMicros;
    int steps = 0;
    // Leftover time carries over: 50000 microseconds make two steps and leave 10000. A 200000
    // frame runs five steps, and the rest is dropped below.
    while (fixedAccumulator_ >= fixedMicros && steps < 5) {
        fixedAccumulator_ -= fixedMicros;
        ++steps;
        each(frameLists_.fixedUpdate, [](Component* c) {
            // A component activated after the start pass is active but not started, so it sits out
            // until the next frame.
            if (c->started_) c->fixedUpdate();
        });
        for (auto& s : systems_) s->fixedStep(kFixedDeltaTime);
    }
    if (steps == 5) fixedAccumulator_ = 0;  // a long stall: drop the backlog rather than spiral

    for (auto& s : systems_) s->preUpdate(deltaTime_);
    each(frameLists_.update, [](Component* c) {
        if (c->started_) c->update();
    });
    routines_.tick(nowMicros_, frame_);
    for (auto& s : systems_) s->update(deltaTime_);
    each(frameLists_.lateUpdate, [](Component* c) {
        if (c->started_) c->lateUpdate();
    });
    for (auto& s : systems_) s->lateUpdate(deltaTime_);
    runDestroys();
    // Pointers to freed components may remain in frameLists_, but destroyComponent marked the
    // lists stale, so the next tick rebuilds them before reading.
    graveyard_.clear();
    templateCache_.clear();
}

std::shared_ptr<const nlohmann::json> Scene::cachedTemplate(const GameObject* templ) const {
    auto it = templateCache_.find(templ);
    return it == templateCache_.end() ? nullptr : it->second;
}

// The key is only an address and the value a snapshot, so an entry must not outlive the frame: the
// template may change, or its address be reused.
void Scene::cacheTemplate(const GameObject* templ, std::shared_ptr<const nlohmann::json> def) {
    templateCache_[templ] = std::move(def);
}

}  // namespace platform
