/*
 * Turns a press and its release into a tap decision: press stores time and world position, and
 * release measures against them.
 */
#include "game/core/TapRule.h"

#include <utility>

#include "game/core/Until.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Scene.h"

namespace game {

bool TapRule::isTap(platform::Vec2 pressAt, float pressTime, platform::Vec2 releaseAt, float releaseTime) {
    // Both limits are strict: 0.1 units in 0.15 s is a tap, exactly 0.2 s is not.
    return platform::distance(pressAt, releaseAt) < kMaxDistance && releaseTime - pressTime < kMaxSeconds;
}

bool TapRule::press(const platform::Scene& scene) {
    const platform::InputSystem* input = platform::InputSystem::of(scene);
    if (Until::showPanel || !input || input->isPointerOverUI()) return false;
    mouseTime = scene.time();
    vitricu = input->pointerWorldPosition();
    armed = true;
    return true;
}

bool TapRule::release(const platform::Scene& scene) {
    const platform::InputSystem* input = platform::InputSystem::of(scene);
    // The exchange comes first so that a rejected release also disarms, and one press can't serve
    // two releases.
    if (!std::exchange(armed, false) || Until::showPanel || Until::checkInstanceObj || Until::moveObj ||
        !input || input->isPointerOverUI())
        return false;
    return isTap(vitricu, mouseTime, input->pointerWorldPosition(), scene.time());
}

}  // namespace game
