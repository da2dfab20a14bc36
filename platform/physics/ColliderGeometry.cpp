#include "platform/physics/ColliderGeometry.h"

#include <cmath>

namespace platform {

namespace {

// Box2D welds corners closer than half its linear slop (0.005) and asserts on the area of what
// is left; shapes near those limits are treated as having no area instead.
constexpr float kMinCornerDistance = 0.005f;
constexpr float kMinArea = 1e-6f;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float lengthSquared(Vec2 v) { return v.x * v.x + v.y * v.y; }

}  // namespace

ColliderGeometry ColliderGeometry::circle(Vec2 centre, float radius) {
    ColliderGeometry g;
    if (!(radius > 0) || !std::isfinite(radius)) return g;
    g.kind = Kind::Circle;
    g.points[0] = centre;
    g.radius = radius;
    return g;
}

ColliderGeometry ColliderGeometry::polygon(const Vec2* corners, int count) {
    ColliderGeometry g;
    if (count < 3 || count > kMaxPoints) return g;
    float twiceArea = 0;
    for (int i = 0; i < count; ++i) {
        twiceArea += cross(corners[i], corners[(i + 1) % count]);
        for (int j = i + 1; j < count; ++j)
            if (lengthSquared(corners[i] - corners[j]) < kMinCornerDistance * kMinCornerDistance) return g;
    }
    if (!(std::fabs(twiceArea) * 0.5f >= kMinArea)) return g;
    g.kind = Kind::Polygon;
    g.count = count;
    for (int i = 0; i < count; ++i) g.points[static_cast<std::size_t>(i)] = corners[i];
    return g;
}

bool ColliderGeometry::strictlyConvex(const Vec2* corners, int count) {
    if (count < 3) return false;
    int sign = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % count], c = corners[(i + 2) % count];
        const float turn = cross(b - a, c - b);
        const int s = turn > 0 ? 1 : turn < 0 ? -1 : 0;
        if (s == 0 || (sign != 0 && s != sign)) return false;
        sign = s;
    }
    // Consistent turns can still wind round twice (a star); the angles must add up to one turn.
    float total = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % count], c = corners[(i + 2) % count];
        const Vec2 u = b - a, v = c - b;
        total += std::atan2(cross(u, v), u.x * v.x + u.y * v.y);
    }
    return std::fabs(std::fabs(total) - 2 * 3.14159265358979f) < 0.01f;
}

}  // namespace platform
