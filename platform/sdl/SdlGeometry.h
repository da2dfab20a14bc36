#pragma once
// Triangle lists for SDL_RenderGeometry: rounded rectangles and the pie cut of a radial fill.
// Both append to buffers the caller keeps, so a frame allocates nothing once they have grown.
#include <SDL.h>

#include <vector>

#include "platform/render/DrawList.h"

namespace platform {

struct GeometryBuffer {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
};

// A rectangle with corners rounded by `radius` (at most half its shorter side), as a fan.
void appendRoundedRect(GeometryBuffer& out, const RectF& rect, float radius, Color color);

// The share `amount` (0..1) of a picture drawn in `dst`, swept clockwise from the top about its
// centre; the picture is turned by `rotationDeg` clockwise about the same centre.
void appendRadialFill(GeometryBuffer& out, const RectF& dst, float amount, float rotationDeg, bool flipX,
                      Color tint);

}  // namespace platform
