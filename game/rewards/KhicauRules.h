#pragma once
// The balloon's arithmetic: when the next one is due, which edge points it uses, what its gift
// is, and how it moves and slows down.
#include "platform/scene/Math.h"

namespace platform {
class Random;
}

namespace game {

// Seconds left before the next balloon, sent at `timeStart` (game clock values), one every
// `timeDelayKhicau` seconds. A clock that went back below the sending time leaves none to wait.
int khicauCountdown(int now, int timeStart, int timeDelayKhicau);

// An entry or exit point of a path of `pathPoints` points: 1 to pathPoints - 2 (point 0 is the
// gift point, the last point is never used). 1 when the path is too short to choose.
int drawEdgePoint(platform::Random& random, int pathPoints);

struct KhicauGift {
    int idvp = 0;    // 0 gold coins, 1 diamonds
    int amount = 0;  // coins: 50 x level to 80 x level - 1; diamonds: 1 or 2

    static KhicauGift draw(platform::Random& random, int level);
};

// `from` moved towards `to` by at most `maxStep`, landing on `to` exactly rather than past it.
platform::Vec2 moveTowards(platform::Vec2 from, platform::Vec2 to, float maxStep);
// Arriving: the speed within the last half unit, one frame later (never below 0).
float slowDown(float speed, float dt);
// Leaving: the speed one frame later, from at least 0.2 up to `maxSpeed`.
float speedUp(float speed, float maxSpeed, float dt);

inline constexpr float kSlowDownDistance = 0.5f;
inline constexpr float kLeaveStartSpeed = 0.2f;

}  // namespace game
