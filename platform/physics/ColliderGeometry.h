#pragma once
// A collider's shape as the physics world builds it: in its object's space, already scaled.
// Comparing two of them tells whether the body's shape must be rebuilt.
#include <array>

#include "platform/scene/Math.h"

namespace platform {

struct ColliderGeometry {
    static constexpr int kMaxPoints = 8;  // Box2D's polygon limit
    enum class Kind : unsigned char { None, Circle, Polygon };

    Kind kind = Kind::None;                 // None: no area at this scale (an object shrunk to nothing)
    int count = 0;                          // polygon corners used
    std::array<Vec2, kMaxPoints> points{};  // polygon corners; a circle's centre is points[0]
    float radius = 0;

    bool operator==(const ColliderGeometry&) const = default;

    static ColliderGeometry circle(Vec2 centre, float radius);
    // Corners of a convex polygon, either winding; None when too small for Box2D to accept.
    static ColliderGeometry polygon(const Vec2* corners, int count);
    // True when every turn goes the same way and none is straight.
    static bool strictlyConvex(const Vec2* corners, int count);
};

}  // namespace platform
