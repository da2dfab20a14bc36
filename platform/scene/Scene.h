#pragma once
// One loaded scene: its object tree, its routines, its systems and its frame.
//
// A frame (tick): start pending components, physics steps (fixedUpdate, then the physics
// system), systems' preUpdate (input), update, routines and delayed calls, systems' update
// (tweens, animators), lateUpdate, then destructions that are due. The tree is never changed
// under a walk: every walk goes over a snapshot, and destructions wait for the end of the frame.
// The snapshot is a list per phase of the components taking part in it, in tree order; it is
// built again only at the start of a frame after the tree or a component's state changed.
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSystem.h"

namespace platform {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }

    // The invisible root; the scene's top objects are its children.
    GameObject& root() const { return *root_; }
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Copies a template (its whole subtree, components and fields) at a world position.
    GameObject* instantiate(const GameObject& templ, Vec3 position, GameObject* parent = nullptr);
    GameObject* instantiate(const GameObject& templ, GameObject* parent = nullptr);
    // At the end of the frame, or once `delaySeconds` of game time have passed.
    void destroy(GameObject* object, float delaySeconds = 0);
    void destroyImmediate(GameObject* object);
    // Removes one component at once: onDisable (if it ran onEnable), then onDestroy; it is then gone.
    void destroyComponent(Component* component);
    // Moves a top object from another scene into this one (its running routines stop; call it
    // from awake, before any start).
    void adopt(GameObject* object);

    GameObject* find(std::string_view path) const;  // "a/b/c" from the root
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent(bool includeInactive = false) const {
        return root_->getComponentInChildren<T>(includeInactive);
    }

    template <class T>
    T* system() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    template <class T>
    T* addSystem(std::unique_ptr<T> s) {
        T* raw = s.get();
        systems_.push_back(std::move(s));
        return raw;
    }

    RoutineScheduler& routines() { return routines_; }

    // Copies of one template made within one frame share its written form (a map builds hundreds
    // of cells from one template); forgotten at the end of every frame.
    std::shared_ptr<const nlohmann::json> cachedTemplate(const GameObject* templ) const;
    void cacheTemplate(const GameObject* templ, std::shared_ptr<const nlohmann::json> def);
    void forgetTemplates() { templateCache_.clear(); }

    void tick(std::int64_t dtMicros);
    std::int64_t frame() const { return frame_; }
    std::int64_t nowMicros() const { return nowMicros_; }
    float time() const { return static_cast<float>(static_cast<double>(nowMicros_) / 1e6); }
    float deltaTime() const { return deltaTime_; }
    static constexpr float kFixedDeltaTime = 0.02f;

    // While loading, lifecycle calls wait; `finishLoading` then wakes the tree (or one new subtree)
    // in order.
    void beginLoading() { loading_ = true; }
    void finishLoading(GameObject* wakeFrom = nullptr);
    bool loading() const { return loading_; }

    // Lifecycle plumbing used by GameObject.
    void objectBecameActive(GameObject& object);
    void objectBecameInactive(GameObject& object);
    void componentAdded(Component& component);
    void componentEnabledChanged(Component& component);
    // Something that decides which components take part in the frame changed.
    void markFrameListsStale() { frameListsStale_ = true; }

private:
    void buildFrameLists();
    void destroyNow(GameObject* object);
    void runDestroys();

    Engine* engine_;
    std::string name_;
    std::shared_ptr<GameObject> root_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    RoutineScheduler routines_;
    struct PendingDestroy {
        Ref<GameObject> object;
        std::int64_t dueMicros;
    };
    std::vector<PendingDestroy> destroys_;
    std::int64_t frame_ = 0;
    std::int64_t nowMicros_ = 0;
    std::int64_t fixedAccumulator_ = 0;
    float deltaTime_ = 0;
    bool loading_ = false;
    // The components of each phase, in tree order: enabled ones of objects active in the hierarchy.
    struct FrameLists {
        std::vector<Component*> unstarted, fixedUpdate, update, lateUpdate;
    };
    FrameLists frameLists_;
    bool frameListsStale_ = true;
    std::vector<GameObject*> walkScratch_;
    // Objects destroyed during a frame are freed after it, so the frame's lists never dangle.
    std::vector<std::shared_ptr<GameObject>> graveyard_;
    std::map<const GameObject*, std::shared_ptr<const nlohmann::json>> templateCache_;
};

}  // namespace platform
