#pragma once
// A lazily created single component of type T for code that wants one without placing it in a
// scene: the first call finds the loaded one, or makes an object that survives scene changes.
// The game's own singletons do not use it; they set a static `instance` in awake.
#include <mutex>
#include <string>

#include "platform/scene/Engine.h"

namespace game {

template <class T>
class Singleton : public platform::Component {
public:
    static T* Instance(platform::Engine& engine) {
        std::lock_guard<std::mutex> guard(lock_);
        if (T* stored = instance_.get()) return stored;
        T* found = findLoaded(engine);
        if (found) {
            // With several loaded, the first one found stays the one; nothing is created.
            instance_ = found;
            return found;
        }
        platform::GameObject* object = engine.persistentScene().createObject("(singleton)");
        T* made = object->addComponent<T>();
        object->setName(std::string("(singleton) ") + made->typeName());
        instance_ = made;
        return made;
    }

    static inline bool applicationIsQuitting = false;

protected:
    void onDestroy() override { applicationIsQuitting = true; }

private:
    static T* findLoaded(platform::Engine& engine) {
        if (platform::Scene* scene = engine.scene())
            if (T* t = scene->findComponent<T>()) return t;
        return engine.persistentScene().findComponent<T>();
    }

    static inline platform::Ref<T> instance_;
    static inline std::mutex lock_;
};

}  // namespace game
