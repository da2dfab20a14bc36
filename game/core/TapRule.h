#pragma once
// When a press and release on a farm object count as a tap: released less than 0.2 world units
// from the press and less than 0.2 s after it. Presses are ignored while a dialog is open or the
// pointer is over the interface; releases also while an object is being placed or moved.
#include "platform/scene/Math.h"

namespace platform {
class Scene;
}

namespace game {

class TapRule {
public:
    // False when the press is ignored; otherwise it remembers where and when.
    bool press(const platform::Scene& scene);
    // True when the release completes a tap of an accepted press.
    bool release(const platform::Scene& scene);

    // The pure rule, for the values the engine reports.
    static bool isTap(platform::Vec2 pressAt, float pressTime, platform::Vec2 releaseAt, float releaseTime);

    float mouseTime = 0;     // when the press happened (game seconds)
    platform::Vec2 vitricu;  // where it happened (world)
    bool armed = false;      // a press was accepted and not yet released

    static constexpr float kMaxDistance = 0.2f;
    static constexpr float kMaxSeconds = 0.2f;
};

}  // namespace game
