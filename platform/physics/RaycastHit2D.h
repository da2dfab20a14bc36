#pragma once
#include "platform/scene/Math.h"

namespace platform {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    float distance = 0;  // from the ray's origin; 0 when the origin lies inside the collider
};

}  // namespace platform
