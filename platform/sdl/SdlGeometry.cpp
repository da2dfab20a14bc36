#include "platform/sdl/SdlGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

SDL_Color sdlColor(Color c) { return {c.r, c.g, c.b, c.a}; }

// Closes the vertices from `first` on into a fan about the vertex at `first`.
void fan(GeometryBuffer& out, int first) {
    const int last = static_cast<int>(out.vertices.size()) - 1;
    for (int i = first + 1; i < last; ++i) out.indices.insert(out.indices.end(), {first, i, i + 1});
}

}  // namespace

void appendRoundedRect(GeometryBuffer& out, const RectF& rect, float radius, Color color) {
    const float r = std::clamp(radius, 0.f, std::min(rect.w, rect.h) * 0.5f);
    // About one segment per 3 px of arc keeps the corner smooth without wasting triangles.
    const int segments = std::clamp(static_cast<int>(std::ceil(r / 3.f)), 1, 12);
    const SDL_Color c = sdlColor(color);
    const int first = static_cast<int>(out.vertices.size());
    out.vertices.push_back({{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}, c, {0, 0}});
    // Corner centres clockwise from the top right, each arc starting where the previous ended.
    const std::array<SDL_FPoint, 4> centres{{{rect.x + rect.w - r, rect.y + r},
                                             {rect.x + rect.w - r, rect.y + rect.h - r},
                                             {rect.x + r, rect.y + rect.h - r},
                                             {rect.x + r, rect.y + r}}};
    for (std::size_t corner = 0; corner < centres.size(); ++corner) {
        const float start = -kPi * 0.5f + static_cast<float>(corner) * kPi * 0.5f;
        for (int s = 0; s <= segments; ++s) {
            const float a = start + kPi * 0.5f * static_cast<float>(s) / static_cast<float>(segments);
            out.vertices.push_back(
                {{centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)}, c, {0, 0}});
        }
    }
    out.vertices.push_back(out.vertices[static_cast<std::size_t>(first) + 1]);
    fan(out, first);
}

void appendRadialFill(GeometryBuffer& out, const RectF& dst, float amount, float rotationDeg, bool flipX,
                      Color tint) {
    const float sweep = std::clamp(amount, 0.f, 1.f) * 2.f * kPi;
    const float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
    const float turn = rotationDeg * kPi / 180.f;
    const float cosT = std::cos(turn), sinT = std::sin(turn);
    const SDL_Color c = sdlColor(tint);
    // (u, v) is the point in the picture, 0..1 from the top left.
    auto vertex = [&](float u, float v) {
        const float lx = (u - 0.5f) * dst.w, ly = (v - 0.5f) * dst.h;
        return SDL_Vertex{
            {cx + lx * cosT - ly * sinT, cy + lx * sinT + ly * cosT}, c, {flipX ? 1.f - u : u, v}};
    };
    // Where the ray at `angle` (clockwise from the top) leaves the picture's square.
    auto edge = [&](float angle) {
        const float dx = std::sin(angle), dy = -std::cos(angle);
        const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
        return vertex(0.5f + dx * t, 0.5f + dy * t);
    };
    const int first = static_cast<int>(out.vertices.size());
    out.vertices.push_back(vertex(0.5f, 0.5f));
    out.vertices.push_back(edge(0));
    for (int corner = 0; corner < 4; ++corner) {
        const float angle = kPi * (0.25f + 0.5f * static_cast<float>(corner));
        if (angle >= sweep) break;
        out.vertices.push_back(edge(angle));
    }
    out.vertices.push_back(edge(sweep));
    fan(out, first);
}

}  // namespace platform
