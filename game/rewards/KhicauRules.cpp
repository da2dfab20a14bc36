/*
 * Holds the balloon's calculations without any state, so the hub and the balloon pass in times,
 * speeds and frame lengths.
 */
#include "game/rewards/KhicauRules.h"

#include <algorithm>

#include "game/core/ElapsedTime.h"
#include "platform/device/Random.h"

namespace game {

int khicauCountdown(int now, int timeStart, int timeDelayKhicau) {
    return timeLeft(timeStart, now, timeDelayKhicau, ClockBack::Finish);
}

int drawEdgePoint(platform::Random& random, int pathPoints) { return random.range(1, pathPoints - 1); }

KhicauGift KhicauGift::draw(platform::Random& random, int level) {
    KhicauGift g;
    g.idvp = random.range(0, 2);
    // The upper bound is excluded: level 3 gives 150 to 239 coins.
    g.amount = g.idvp == 0 ? random.range(50 * level, 80 * level) : random.range(1, 3);
    return g;
}

platform::Vec2 moveTowards(platform::Vec2 from, platform::Vec2 to, float maxStep) {
    const platform::Vec2 d = to - from;
    const float len = d.length();
    // Returning `to` itself makes the arrival exact, which callers test with ==. Otherwise a step
    // of 1 from (0, 0) towards (3, 4) gives (0.6, 0.8).
    if (len <= maxStep || len == 0) return to;
    return from + d * (maxStep / len);
}

float slowDown(float speed, float dt) { return std::max(0.0f, speed - speed * dt); }

float speedUp(float speed, float maxSpeed, float dt) {
    if (speed >= maxSpeed) return maxSpeed;
    // Growth is by a factor, so a speed of 0 would stay 0 without the minimum.
    return std::min(maxSpeed, std::max(speed, kLeaveStartSpeed) * (1 + dt));
}

}  // namespace game
