/*
 * Small float vectors for positions and scales, plus the point transform from local to outer
 * coordinates. Operators return new values and leave their operands alone.
 */
#pragma once
#include <cmath>

namespace platform {

struct Vec2 {
    float x = 0, y = 0;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Compares exactly, with no tolerance for rounding.
    bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
    Vec2 xy() const { return {x, y}; }
};

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

// A point through a 2D transform: scale, then rotate (degrees, counter-clockwise), then translate.
inline Vec2 transformPoint(Vec2 p, Vec2 scale, float rotationDeg, Vec2 offset) {
    // For example, (1, 0) with scale (2, 2), 90 degrees and offset (5, 5) scales to (2, 0), turns
    // to about (0, 2) and ends near (5, 7).
    const float r = rotationDeg * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    const Vec2 q{p.x * scale.x, p.y * scale.y};
    return {q.x * c - q.y * s + offset.x, q.x * s + q.y * c + offset.y};
}

}  // namespace platform
