/*
 * Builds the box as a four-corner polygon, already offset and scaled.
 */
#include "platform/physics/BoxCollider2D.h"

namespace platform {

void BoxCollider2D::fields(FieldVisitor& v) {
    Collider2D::fields(v);
    v.field("size", size);
}

ColliderGeometry BoxCollider2D::geometry(Vec2 scale) const {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const Vec2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    Vec2 corners[4];
    // Offset comes before scale: size (2, 1), offset (1, 0) and scale (2, 1) span x 0 to 4.
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = local[i] + offset;
        corners[i] = {p.x * scale.x, p.y * scale.y};
    }
    return ColliderGeometry::polygon(corners, 4);
}

}  // namespace platform
