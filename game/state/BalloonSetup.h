#pragma once
// The balloon gift: its interval, speed and path (point 0 is the gift point).
#include <string>
#include <vector>

#include "game/state/MapPoint.h"

namespace game {

struct BalloonSetup {
    int timeDelayKhicau = 900;  // seconds between two balloons
    float speed = 1.5f;         // world units per second
    std::string sprite;
    std::vector<MapPoint> path;
};

}  // namespace game
