#pragma once
// Tweens: move, scale or colour an object over a time with an ease, on game time. One system
// per scene; a tween ends early when its object is destroyed or killed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"
#include "platform/tween/Ease.h"

namespace platform {

class Engine;
class GameObject;
class Scene;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    std::uint64_t id_ = 0;
};

class Tweens : public SceneSystem {
public:
    static Tweens& of(Scene& scene);

    // World position (of an interface element: its anchored position, in canvas units).
    TweenHandle moveTo(GameObject* object, Vec3 target, float seconds, Ease ease = Ease::OutQuad);
    TweenHandle moveLocalTo(GameObject* object, Vec3 target, float seconds, Ease ease = Ease::OutQuad);
    TweenHandle scaleTo(GameObject* object, Vec3 target, float seconds, Ease ease = Ease::OutQuad);
    // The colour of the object's SpriteRenderer, Image or Text.
    TweenHandle colorTo(GameObject* object, Color target, float seconds, Ease ease = Ease::Linear);
    // Any float, through a setter; ends with `owner` when one is given.
    TweenHandle value(float from, float to, float seconds, Ease ease, std::function<void(float)> setter,
                      GameObject* owner = nullptr);

    void onComplete(TweenHandle h, std::function<void()> fn);
    void setDelay(TweenHandle h, float seconds);
    void kill(TweenHandle h);
    void killAll(const GameObject* object);
    bool isActive(TweenHandle h) const;
    std::size_t activeCount() const;

    void update(float dt) override;

private:
    struct Tween;
    std::shared_ptr<Tween> add(GameObject* owner, float seconds, Ease ease);
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::uint64_t nextId_ = 1;
};

// Adds a Tweens system to every scene the engine makes.
void installTweens(Engine& engine);

}  // namespace platform
