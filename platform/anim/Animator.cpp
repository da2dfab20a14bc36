#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/view/SpriteRenderer.h"

namespace platform {

struct Animator::Runtime {
    std::shared_ptr<const AnimatorController> controller;
    bool failed = false;  // reported once, not retried every time the object shows
    std::string state;
    float time = 0;
    bool resting = false;  // the state's clip is over and its last pose is in place
    // The object of each track of the state, found by path when the state began.
    std::vector<Ref<GameObject>> targets;
    // Where each animated object was when the state began (for position offsets).
    struct Base {
        Ref<GameObject> object;
        Vec2 position;
    };
    std::vector<Base> bases;
};

namespace {

const std::string kNoState;

GameObject* trackTarget(GameObject& self, const AnimationTrack& t) {
    return t.path.empty() ? &self : self.find(t.path);
}

Vec2 currentPosition(GameObject& o) {
    if (auto* rt = o.getComponent<RectTransform>()) return rt->anchoredPosition;
    return o.localPosition().xy();
}

void setAlpha(GameObject& o, float a) {
    const auto v = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
    if (auto* g = o.getComponent<CanvasGroup>())
        g->alpha = std::clamp(a, 0.0f, 1.0f);
    else if (auto* s = o.getComponent<SpriteRenderer>())
        s->color.a = v;
    else if (auto* i = o.getComponent<Image>())
        i->color.a = v;
    else if (auto* t = o.getComponent<Text>())
        t->color.a = v;
}

// The value of a numeric track at time t (keys in time order, held before the first and after the last).
void sample(const AnimationTrack& tr, float t, float out[2]) {
    const auto& k = tr.keys;
    if (t <= k.front().time) {
        out[0] = k.front().values[0];
        out[1] = k.front().values[1];
        return;
    }
    for (std::size_t i = 1; i < k.size(); ++i)
        if (t <= k[i].time) {
            const float span = k[i].time - k[i - 1].time;
            const float u = span > 0 ? (t - k[i - 1].time) / span : 1;
            out[0] = k[i - 1].values[0] + (k[i].values[0] - k[i - 1].values[0]) * u;
            out[1] = k[i - 1].values[1] + (k[i].values[1] - k[i - 1].values[1]) * u;
            return;
        }
    out[0] = k.back().values[0];
    out[1] = k.back().values[1];
}

// From this time on a state's pose no longer changes.
float settleTime(const AnimationState& st) {
    float t = st.duration;
    for (const auto& tr : st.tracks)
        if (!tr.keys.empty()) t = std::max(t, tr.keys.back().time);
    return t;
}

const AnimationKey* discrete(const AnimationTrack& tr, float t) {
    const AnimationKey* pick = nullptr;
    for (const auto& k : tr.keys)
        if (k.time <= t) pick = &k;
    return pick;
}

}  // namespace

void Animator::awake() { rt_ = std::make_shared<Runtime>(); }

void Animator::onEnable() {
    // The controller is read on first use, so code that sets `controller` after adding works too.
    if (!rt_) rt_ = std::make_shared<Runtime>();
    if (!rt_->controller && !controller.empty() && !rt_->failed) {
        std::vector<std::string> errors;
        rt_->controller =
            AnimatorController::load(engine().contentDir() + "/animators/" + controller + ".json", errors);
        rt_->failed = !rt_->controller;
        for (const auto& e : errors) engine().log("animator: " + e);
    }
    // Like a fresh start: enabling plays the entry state again (a dialog pops each time it opens).
    if (!rt_->controller) return;
    triggers_.clear();
    enterState(rt_->controller->entry);
}

void Animator::enterState(const std::string& name) {
    rt_->state = name;
    rt_->time = 0;
    rt_->resting = false;
    rt_->bases.clear();
    rt_->targets.clear();
    auto it = rt_->controller->states.find(name);
    if (it == rt_->controller->states.end()) return;
    const auto& tracks = it->second.tracks;
    for (const auto& tr : tracks) rt_->targets.emplace_back(trackTarget(gameObject(), tr));
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i].property == "position")
            if (GameObject* o = rt_->targets[i].get())
                rt_->bases.push_back({Ref<GameObject>(o), currentPosition(*o)});
}

// Found again only when the object found at the start is gone (or was not there yet).
GameObject* Animator::target(std::size_t track, const AnimationTrack& t) {
    if (track >= rt_->targets.size()) return trackTarget(gameObject(), t);
    Ref<GameObject>& ref = rt_->targets[track];
    if (!ref) ref = trackTarget(gameObject(), t);
    return ref.get();
}

void Animator::setBool(const std::string& name, bool value) {
    if (getBool(name) != value && rt_) rt_->resting = false;
    bools_[name] = value;
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setTrigger(const std::string& name) {
    if (rt_) rt_->resting = false;
    triggers_[name] = true;
}

void Animator::resetTrigger(const std::string& name) { triggers_.erase(name); }

const std::string& Animator::currentState() const { return rt_ ? rt_->state : kNoState; }

void Animator::update() {
    if (!rt_ || !rt_->controller || rt_->resting) return;
    const AnimatorController& c = *rt_->controller;
    auto stateIt = c.states.find(rt_->state);
    if (stateIt == c.states.end()) return;

    const AnimationState& st = stateIt->second;
    if (!st.loop || !engine().loopsResting()) rt_->time += scene().deltaTime();
    const bool clipDone = !st.loop && rt_->time >= st.duration;

    for (const auto& tr : c.transitions) {
        if (tr.from != "any" && tr.from != rt_->state) continue;
        bool ok = true;
        if (!tr.trigger.empty()) ok = ok && triggers_.count(tr.trigger);
        if (!tr.boolName.empty()) ok = ok && getBool(tr.boolName) == tr.boolValue;
        if (tr.afterClip) ok = ok && clipDone;
        if (tr.trigger.empty() && tr.boolName.empty() && !tr.afterClip) ok = false;
        // A condition that keeps holding must not restart the state it leads to.
        if (ok && tr.from == "any" && tr.trigger.empty() && tr.to == rt_->state) ok = false;
        if (!ok) continue;
        if (!tr.trigger.empty()) triggers_.erase(tr.trigger);
        applyState(st, st.loop ? rt_->time : std::min(rt_->time, st.duration));  // land the pose it ends on
        enterState(tr.to);
        applyState(c.states.at(rt_->state), rt_->time);
        return;
    }

    applyState(st, rt_->time);
    // No transition took it with the clip over: none will until a bool or a trigger changes, and
    // the pose no longer moves.
    rt_->resting = clipDone && rt_->time >= settleTime(st);
}

void Animator::applyState(const AnimationState& now, float time) {
    float t = time;
    if (now.loop && now.duration > 0) t = std::fmod(t, now.duration);
    for (std::size_t n = 0; n < now.tracks.size(); ++n) {
        const AnimationTrack& tr = now.tracks[n];
        if (tr.keys.empty()) continue;
        GameObject* o = target(n, tr);
        if (!o) continue;
        if (tr.property == "sprite" || tr.property == "active") {
            const AnimationKey* k = discrete(tr, t);
            if (!k) continue;
            if (tr.property == "active")
                o->setActive(k->flag);
            else if (auto* s = o->getComponent<SpriteRenderer>())
                s->sprite = k->text;
            else if (auto* i = o->getComponent<Image>())
                i->sprite = k->text;
            continue;
        }
        float v[2];
        sample(tr, t, v);
        if (tr.property == "scale") {
            const Vec3 s = o->localScale();
            o->setLocalScale({v[0], v[1], s.z});
        } else if (tr.property == "rotation") {
            o->setLocalRotation(v[0]);
        } else if (tr.property == "alpha") {
            setAlpha(*o, v[0]);
        } else if (tr.property == "position") {
            Vec2 base = currentPosition(*o);
            for (const auto& b : rt_->bases)
                if (b.object.get() == o) base = b.position;
            const Vec2 p = base + Vec2{v[0] * positionScale.x, v[1] * positionScale.y};
            if (auto* rtf = o->getComponent<RectTransform>())
                rtf->anchoredPosition = p;
            else
                o->setLocalPosition({p.x, p.y, o->localPosition().z});
        }
    }
}

}  // namespace platform
