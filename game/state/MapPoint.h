#pragma once
// A point or size in world units.

namespace game {

struct MapPoint {
    float x = 0;
    float y = 0;
};

}  // namespace game
