/*
 * Moves panels that live in the world but must fit the screen. The panel's canvases are measured
 * as one rectangle in screen pixels, the needed shift is worked out in pixels with y growing
 * downwards, and the camera turns the result into a single world move. Without a main camera or a
 * measurable canvas the panel stays where it is. Fitting into the area comes before clearing the
 * buttons, since the second step accepts only places inside the area.
 */
#include "game/core/PanelPlacement.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/view/Camera.h"

namespace game {
namespace {

// Serves both as the gap to the screen edges and as the gap left beside a button.
constexpr float kMarginPx = 6;

// Returns false, with a zero rectangle, when no world-space canvas with a RectTransform is found.
bool unionOfCanvases(const platform::GameObject& panel, platform::RectF& out) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const platform::Canvas* c : panel.getComponentsInChildren<platform::Canvas>()) {
        const auto* rt = c->gameObject().getComponent<platform::RectTransform>();
        if (!c->isWorldSpace() || !rt) continue;
        const platform::RectF r = rt->screenRect();
        // The first rectangle is taken whole; merging it with the initial zeros would stretch the
        // union to the screen corner.
        x0 = any ? std::min(x0, r.x) : r.x;
        y0 = any ? std::min(y0, r.y) : r.y;
        x1 = any ? std::max(x1, r.x + r.w) : r.x + r.w;
        y1 = any ? std::max(y1, r.y + r.h) : r.y + r.h;
        any = true;
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return any;
}

// The shift along one axis that brings [lo, hi] into [from, to], the start first.
float shiftInto(float lo, float hi, float from, float to) {
    if (lo < from) return from - lo;
    // Both values are zero or negative here, and the larger is the smaller move. With the range 6
    // to 100, a span 50 to 120 moves by -20 and ends at 100; a span 10 to 120 is too long and
    // moves by only -4, so its start rests at 6.
    if (hi > to) return std::max(to - hi, from - lo);
    return 0;
}

bool overlap(const platform::RectF& a, const platform::RectF& b) {
    // Strict comparisons: rectangles that merely touch do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool within(const platform::RectF& r, const platform::RectF& area) {
    return r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w && r.y + r.h <= area.y + area.h;
}

// Moves the panel by a shift in screen pixels.
void shiftPanel(platform::GameObject& panel, const platform::Camera& cam, const platform::RectF& r, float dx,
                float dy) {
    const platform::Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // Converting two points and taking their difference makes the move follow the camera's current
    // zoom and axis directions; z is kept.
    const platform::Vec2 from = cam.screenToWorld(centre),
                         to = cam.screenToWorld({centre.x + dx, centre.y + dy});
    const platform::Vec3 p = panel.position();
    panel.setPosition({p.x + to.x - from.x, p.y + to.y - from.y, p.z});
}

}  // namespace

platform::RectF panelArea(const platform::GameObject& anyObject, const std::vector<platform::RectF>& topBar) {
    const platform::Engine& engine = anyObject.scene().engine();
    float top = 0;
    for (const platform::RectF& r : topBar) top = std::max(top, r.y + r.h);
    const float w = static_cast<float>(engine.screenWidth()), h = static_cast<float>(engine.screenHeight());
    // On a 1000 by 600 screen with a bar ending at 50, this gives x 6, y 56, width 988 and height
    // 538, so the bottom edge is 594. An empty top bar leaves just the margins.
    return {kMarginPx, top + kMarginPx, w - 2 * kMarginPx, h - top - 2 * kMarginPx};
}

void keepPanelIn(platform::GameObject& panel, const platform::RectF& area) {
    const platform::Camera* cam = platform::Camera::main(panel.scene().engine());
    platform::RectF r;
    if (!cam || !unionOfCanvases(panel, r)) return;
    const float dx = shiftInto(r.x, r.x + r.w, area.x, area.x + area.w);
    const float dy = shiftInto(r.y, r.y + r.h, area.y, area.y + area.h);
    if (dx != 0 || dy != 0) shiftPanel(panel, *cam, r, dx, dy);
}

void keepPanelClearOf(platform::GameObject& panel, const platform::RectF& area,
                      const std::vector<platform::RectF>& buttons) {
    const platform::Camera* cam = platform::Camera::main(panel.scene().engine());
    platform::RectF r;
    if (!cam || !unionOfCanvases(panel, r)) return;
    float dx = 0, dy = 0;
    // Each step clears one button; stacked buttons take a step each.
    for (std::size_t step = 0; step < buttons.size(); ++step) {
        // The rectangle is tried at its shifted place while the object itself waits for the final
        // move. Limiting the steps to the number of buttons ends the loop even if two buttons push
        // the panel back and forth.
        const platform::RectF at{r.x + dx, r.y + dy, r.w, r.h};
        const auto hit = std::find_if(buttons.begin(), buttons.end(),
                                      [&](const platform::RectF& b) { return overlap(at, b); });
        if (hit == buttons.end()) break;
        // For a button at y 500 and a panel 80 high, the new top is 414 and the bottom 494.
        const platform::RectF up{at.x, hit->y - kMarginPx - at.h, at.w, at.h};
        const platform::RectF aside{hit->x - kMarginPx - at.w, at.y, at.w, at.h};
        const platform::RectF& to = within(up, area) ? up : aside;
        // When neither place fits, the shift reached by earlier steps is kept.
        if (!within(to, area)) break;
        // Measured from the original rectangle, so it replaces the earlier shift instead of adding
        // to it.
        dx = to.x - r.x;
        dy = to.y - r.y;
    }
    if (dx != 0 || dy != 0) shiftPanel(panel, *cam, r, dx, dy);
}

}  // namespace game
