/*
 * Turns the authored corners into a collider shape and tells when they need a new one. Both the
 * shape and the problem text rest on one cached check, so corners that fail it give an empty
 * geometry and a message from the same verdict. That cache is separate from the synced copy, which
 * shapeFieldsEdited compares against.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <cstring>

namespace platform {

void PolygonCollider2D::fields(FieldVisitor& v) {
    Collider2D::fields(v);
    v.field("points", points);
}

ColliderGeometry PolygonCollider2D::geometry(Vec2 scale) const {
    // The check also bounds the count, so the loop below cannot run past the end of corners.
    if (!checkedProblem().empty()) return {};
    Vec2 corners[ColliderGeometry::kMaxPoints];
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        // Offset is added before scaling, so it scales too: point (1, 2) with offset (1, 0) and
        // scale (2, 3) lands on (4, 6).
        const Vec2 p = points[static_cast<std::size_t>(i)].xy() + offset;
        corners[i] = {p.x * scale.x, p.y * scale.y};
    }
    return ColliderGeometry::polygon(corners, n);
}

static_assert(sizeof(Vec3) == 3 * sizeof(float), "points are compared as bytes");

// Asked for every collider on every step: the bytes are compared (a NaN kept is not a change).
bool PolygonCollider2D::shapeFieldsEdited() const {
    return points.size() != syncedPoints_.size() ||
           (!points.empty() &&
            std::memcmp(points.data(), syncedPoints_.data(), points.size() * sizeof(Vec3)) != 0);
}

std::string PolygonCollider2D::shapeProblem() const { return checkedProblem(); }

const std::string& PolygonCollider2D::checkedProblem() const {
    // Without checked_, a new collider with no points would equal the empty cached list and pass
    // as valid.
    if (checked_ && checkedPoints_ == points) return problem_;
    checked_ = true;
    checkedPoints_ = points;
    problem_.clear();
    const std::size_t n = points.size();
    if (n < 3 || n > static_cast<std::size_t>(ColliderGeometry::kMaxPoints)) {
        problem_ = "\"points\" needs 3 to 8 corners, has " + std::to_string(n);
        return problem_;
    }
    Vec2 corners[ColliderGeometry::kMaxPoints];
    for (std::size_t i = 0; i < n; ++i) corners[i] = points[i].xy();
    if (!ColliderGeometry::strictlyConvex(corners, static_cast<int>(n)))
        problem_ = "\"points\" must go round a convex shape, in order, with no three corners in line";
    return problem_;
}

}  // namespace platform
