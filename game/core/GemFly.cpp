/*
 * Moves an icon along a quadratic curve from the object's position to a target, then destroys the
 * object. Enabling picks a target by tag, start lays out the points, and waitRun later sets isRun,
 * which lets update move the icon. Each frame update rebuilds the curve, steps towards the current
 * point and advances the index. Speed and shrinking run in separate routines that share the speed
 * and scale fields with it.
 */
#include "game/core/GemFly.h"

#include "game/core/GameManagerControll.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

platform::Vec2 flightPoint(const platform::GameObject& target) {
    if (const auto* rect = target.getComponent<platform::RectTransform>()) return rect->worldCenter();
    return target.position().xy();
}

void GemFly::fields(platform::FieldVisitor& v) {
    v.field("numberPointsGem", numberPointsGem);
    v.field("indexArrayGem", indexArrayGem);
    v.field("speed", speed);
    v.field("isRun", isRun);
    v.object("objGem", objGem);
    v.object("pointerBottom", pointerBottom);
    v.object("pointerGem", pointerGem);
    v.field("positionGem", positionGem);
    v.field("checkVP", checkVP);
    v.field("scale", scale);
}

// Any other tag keeps the pointerGem it already has.
void GemFly::onEnable() {
    const GameManagerControll* gm = GameManagerControll::instance;
    if (checkVP || !gm) return;
    const std::string& kind = gameObject().tag();
    if (kind == "exp")
        pointerGem = gm->posExp;
    else if (kind == "itemvp")
        pointerGem = gm->posKho;
}

void GemFly::start() {
    // At least one point is needed, since computePath divides by the count and update reads the
    // point at n - 1.
    if (numberPointsGem < 1) numberPointsGem = 1;
    positionGem.assign(static_cast<std::size_t>(numberPointsGem), platform::Vec3{});
    computePath();
    startRoutine(waitRun());
}

// A missing control point falls back to the start, and a missing target to the control point, so
// with neither the curve collapses to one spot. The parameter runs from 1/n to 1, so the last
// point is exactly the target. With 20 points, the tenth has t = 0.5 and weights 0.25, 0.5 and
// 0.25.
void GemFly::computePath() {
    const platform::Vec2 p0 = gameObject().position().xy();
    const platform::Vec2 p1 = pointerBottom ? flightPoint(*pointerBottom) : p0;
    const platform::Vec2 p2 = pointerGem ? flightPoint(*pointerGem) : p1;
    const int n = static_cast<int>(positionGem.size());
    for (int j = 1; j <= n; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(n);
        const float a = (1 - t) * (1 - t), b = 2 * (1 - t) * t, c = t * t;
        positionGem[static_cast<std::size_t>(j - 1)] = {a * p0.x + b * p1.x + c * p2.x,
                                                        a * p0.y + b * p1.y + c * p2.y, 0};
    }
}

platform::Routine GemFly::waitRun() {
    co_await platform::WaitSeconds{kStartDelaySeconds};
    isRun = true;
    startRoutine(upSpeed());
}

// Adds 3 every 0.2 seconds, so the default speed of 2 reaches 17 after one second. The loop has no
// exit of its own.
platform::Routine GemFly::upSpeed() {
    while (true) {
        co_await platform::WaitSeconds{kSpeedStepSeconds};
        speed += kSpeedStep;
    }
}

platform::Routine GemFly::scaleObj() {
    while (true) {
        // From a scale of 1 the icon goes through 0.7, 0.4 and 0.1 to 0.
        if (platform::GameObject* gem = objGem.get()) gem->setLocalScale({scale, scale, 0});
        co_await platform::WaitSeconds{kSpeedStepSeconds};
        // Several shrinks may run at once; the icon vanishes at 0 instead of turning inside out.
        scale = scale > kShrinkStep ? scale - kShrinkStep : 0;
    }
}

void GemFly::setLayoutObj(const std::string& namelayer) {
    if (namelayer != "Canvas") return;
    platform::GameObject* gem = objGem.get();
    if (auto* sprite = gem ? gem->getComponent<platform::SpriteRenderer>() : nullptr) {
        sprite->sortingLayer = "Canvas";
        sprite->sortingOrder = 17;
    }
}

void GemFly::setScaleObj() { startRoutine(scaleObj()); }

void GemFly::update() {
    platform::GameObject* gem = objGem.get();
    if (!isRun || !gem || positionGem.empty()) return;
    // Rebuilt each frame because an interface target's place in the world shifts when the camera
    // moves.
    computePath();
    const int n = static_cast<int>(positionGem.size());
    const auto point = [&](int i) { return positionGem[static_cast<std::size_t>(i)].xy(); };
    // Advances by at most one point per frame and stops at the last index.
    if (platform::distance(gem->position().xy(), point(indexArrayGem)) < 0.1f && indexArrayGem != n - 1)
        ++indexArrayGem;
    if (gameObject().tag() == "exp" && indexArrayGem == n - 5) setLayoutObj("Canvas");
    // With 20 points shrinking starts at index 14 and the layer change comes at 15. Each frame
    // spent at index 14 starts another shrink routine on the same scale.
    if (indexArrayGem == n - 6) setScaleObj();
    if (indexArrayGem == n - 1 && platform::distance(gem->position().xy(), point(n - 1)) < 0.01f) {
        // The warehouse reacts only to flights that chose it by tag, not to those given a target
        // by their spawner.
        if (gameObject().tag() == "itemvp" && !checkVP && GameManagerControll::instance)
            GameManagerControll::instance->playAnimNhakho();
        scene().destroy(&gameObject());
        return;
    }
    const platform::Vec2 from = gem->position().xy();
    const platform::Vec2 to = point(indexArrayGem);
    const platform::Vec2 d = to - from;
    const float len = d.length();
    const float step = scene().deltaTime() * speed;
    // Lands on the point when the step would overshoot it. The test for 0 comes before the
    // division by len.
    const platform::Vec2 next = len <= step || len == 0 ? to : from + d * (step / len);
    gem->setPosition({next.x, next.y, gem->position().z});
}

}  // namespace game
