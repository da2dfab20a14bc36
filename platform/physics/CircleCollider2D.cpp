/*
 * Builds the circle's scaled geometry.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CircleCollider2D::fields(FieldVisitor& v) {
    Collider2D::fields(v);
    v.field("radius", radius);
}

ColliderGeometry CircleCollider2D::geometry(Vec2 scale) const {
    // Absolute values keep the radius positive under mirroring: radius 0.5 at scale (2, -3)
    // becomes 1.5.
    const float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
    return ColliderGeometry::circle({offset.x * scale.x, offset.y * scale.y}, radius * s);
}

}  // namespace platform
