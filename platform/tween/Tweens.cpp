/*
 * Animates scene objects and plain numbers over time. Starting a tween stores a record of
 * closures, one to read the start value and one to write the blended value, and returns its id as
 * a handle. Each update takes the records through delay, begin, apply and completion, and drops
 * the dead ones at the end. Killing only marks a record, so callbacks can kill or start tweens
 * while the list is being walked. Target objects are looked up again at each step, so one that has
 * gone is skipped.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/view/SpriteRenderer.h"

namespace platform {

struct Tweens::Tween {
    std::uint64_t id = 0;
    Ref<GameObject> owner;
    // Tells a tween that never had an owner from one whose owner is gone; the reference is empty
    // in both cases.
    bool hasOwner = false;
    float duration = 0;
    float delay = 0;
    // Counts from the end of the delay, not from the creation of the tween.
    float elapsed = 0;
    Ease ease = Ease::Linear;
    // Reads the start value when the tween begins (after its delay), then applies eased progress.
    std::function<void()> begin;
    // Receives eased progress, which can lie outside 0..1 for the back and elastic curves.
    std::function<void(float)> apply;
    std::function<void()> complete;
    bool begun = false;
    bool dead = false;
};

namespace {

// Adding 0.5 rounds to the nearest value. The clamp is needed for curves that overshoot: 100 to
// 255 at t = 1.1 gives 270.5, which does not fit a byte.
Color lerpColor(Color a, Color b, float t) {
    auto l = [t](std::uint8_t x, std::uint8_t y) {
        const float v = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
        return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
    };
    return {l(a.r, b.r), l(a.g, b.g), l(a.b, b.b), l(a.a, b.a)};
}

// The first component found wins, so an object with both a sprite and a text has just the sprite
// coloured. The pointer leads into the component, so callers fetch it anew instead of storing it.
Color* colorOf(GameObject* o) {
    if (auto* s = o->getComponent<SpriteRenderer>()) return &s->color;
    if (auto* i = o->getComponent<Image>()) return &i->color;
    if (auto* t = o->getComponent<Text>()) return &t->color;
    return nullptr;
}

}  // namespace

std::shared_ptr<Tweens::Tween> Tweens::add(GameObject* owner, float seconds, Ease ease) {
    auto t = std::make_shared<Tween>();
    t->id = nextId_++;
    t->owner = owner;
    t->hasOwner = owner != nullptr;
    t->duration = seconds;
    t->ease = ease;
    tweens_.push_back(t);
    return t;
}

// Adds the system on first use to a scene that has none.
Tweens& Tweens::of(Scene& scene) {
    if (auto* t = scene.system<Tweens>()) return *t;
    return *scene.addSystem(std::make_unique<Tweens>());
}

void installTweens(Engine& engine) {
    engine.addSystemInstaller([](Scene& s) { s.addSystem(std::make_unique<Tweens>()); });
}

// An object with a RectTransform moves by its anchored position and target.z is ignored; others
// move by position(), not by the local position as in moveLocalTo.
TweenHandle Tweens::moveTo(GameObject* object, Vec3 target, float seconds, Ease ease) {
    if (!object) return {};
    auto t = add(object, seconds, ease);
    Ref<GameObject> ref(object);
    // On the heap because two closures share it: begin writes the start value and apply reads it.
    auto from = std::make_shared<Vec3>();
    auto fromUi = std::make_shared<Vec2>();
    t->begin = [ref, from, fromUi] {
        if (auto* o = ref.get()) {
            if (auto* rt = o->getComponent<RectTransform>())
                *fromUi = rt->anchoredPosition;
            else
                *from = o->position();
        }
    };
    // Computes from the start value each time, so rounding does not add up: x from 10 to 20 at k =
    // 0.25 gives 12.5.
    t->apply = [ref, from, fromUi, target](float k) {
        auto* o = ref.get();
        if (!o) return;
        if (auto* rt = o->getComponent<RectTransform>())
            rt->anchoredPosition = *fromUi + (Vec2{target.x, target.y} - *fromUi) * k;
        else
            o->setPosition(*from + (target - *from) * k);
    };
    return TweenHandle{t->id};
}

TweenHandle Tweens::moveLocalTo(GameObject* object, Vec3 target, float seconds, Ease ease) {
    if (!object) return {};
    auto t = add(object, seconds, ease);
    Ref<GameObject> ref(object);
    auto from = std::make_shared<Vec3>();
    t->begin = [ref, from] {
        if (auto* o = ref.get()) *from = o->localPosition();
    };
    t->apply = [ref, from, target](float k) {
        if (auto* o = ref.get()) o->setLocalPosition(*from + (target - *from) * k);
    };
    return TweenHandle{t->id};
}

TweenHandle Tweens::scaleTo(GameObject* object, Vec3 target, float seconds, Ease ease) {
    if (!object) return {};
    auto t = add(object, seconds, ease);
    Ref<GameObject> ref(object);
    auto from = std::make_shared<Vec3>();
    t->begin = [ref, from] {
        if (auto* o = ref.get()) *from = o->localScale();
    };
    t->apply = [ref, from, target](float k) {
        if (auto* o = ref.get()) o->setLocalScale(*from + (target - *from) * k);
    };
    return TweenHandle{t->id};
}

TweenHandle Tweens::colorTo(GameObject* object, Color target, float seconds, Ease ease) {
    // With nothing to colour, no tween is made and the handle is a default one.
    if (!object || !colorOf(object)) return {};
    auto t = add(object, seconds, ease);
    Ref<GameObject> ref(object);
    auto from = std::make_shared<Color>();
    t->begin = [ref, from] {
        if (auto* o = ref.get())
            if (Color* c = colorOf(o)) *from = *c;
    };
    t->apply = [ref, from, target](float k) {
        if (auto* o = ref.get())
            if (Color* c = colorOf(o)) *c = lerpColor(*from, target, k);
    };
    return TweenHandle{t->id};
}

// With an owner, the tween ends once the owner is gone, which keeps the setter from running after
// it. Without one, it runs until finished or killed.
TweenHandle Tweens::value(float from, float to, float seconds, Ease ease, std::function<void(float)> setter,
                          GameObject* owner) {
    auto t = add(owner, seconds, ease);
    // update() calls begin unconditionally, and calling an empty std::function throws.
    t->begin = [] {};
    t->apply = [from, to, setter = std::move(setter)](float k) { setter(from + (to - from) * k); };
    return TweenHandle{t->id};
}

// Replaces an earlier callback. A handle whose tween is no longer in the list changes nothing.
void Tweens::onComplete(TweenHandle h, std::function<void()> fn) {
    for (auto& t : tweens_)
        if (t->id == h.id()) t->complete = std::move(fn);
}

// Set on a tween already under way, the delay pauses it, and it then continues from the progress
// it had.
void Tweens::setDelay(TweenHandle h, float seconds) {
    for (auto& t : tweens_)
        if (t->id == h.id()) t->delay = seconds;
}

// Leaves the property at the last value written instead of jumping to the target.
void Tweens::kill(TweenHandle h) {
    for (auto& t : tweens_)
        if (t->id == h.id()) t->dead = true;
}

void Tweens::killAll(const GameObject* object) {
    // Without the hasOwner test, a null object would also match the tweens that never had an
    // owner.
    for (auto& t : tweens_)
        if (t->hasOwner && t->owner.get() == object) t->dead = true;
}

bool Tweens::isActive(TweenHandle h) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return t->id == h.id() && !t->dead; });
}

std::size_t Tweens::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; }));
}

void Tweens::update(float dt) {
    // Tweens started by a completion run from the next frame on.
    const std::size_t n = tweens_.size();
    // Goes by index because a callback may add to the list and move its storage, which would break
    // iterators.
    for (std::size_t i = 0; i < n; ++i) {
        auto t = tweens_[i];
        if (t->dead) continue;
        if (t->hasOwner && !t->owner) {
            t->dead = true;
            continue;
        }
        if (t->delay > 0) {
            // The frame in which the delay runs out counts in full: with a delay of 0.1 and dt
            // 0.25, the tween begins with 0.25 elapsed.
            t->delay -= dt;
            if (t->delay > 0) continue;
        }
        if (!t->begun) {
            // The start value is read this late so that changes made during the delay are taken
            // into account.
            t->begun = true;
            t->begin();
        }
        t->elapsed += dt;
        // A duration of zero or less finishes in the first step and avoids dividing by zero.
        const float k = t->duration > 0 ? std::min(1.0f, t->elapsed / t->duration) : 1.0f;
        t->apply(applyEase(t->ease, k));
        if (k >= 1) {
            // Marked before the callback, which therefore already sees this tween as inactive.
            t->dead = true;
            if (t->complete) t->complete();
        }
    }
    // Done after the loop, as erasing inside it would shift the entries still to be visited.
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

}  // namespace platform
