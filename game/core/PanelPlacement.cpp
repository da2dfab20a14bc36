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

constexpr float kMarginPx = 6;

bool unionOfCanvases(const platform::GameObject& panel, platform::RectF& out) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const platform::Canvas* c : panel.getComponentsInChildren<platform::Canvas>()) {
        const auto* rt = c->gameObject().getComponent<platform::RectTransform>();
        if (!c->isWorldSpace() || !rt) continue;
        const platform::RectF r = rt->screenRect();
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
    if (hi > to) return std::max(to - hi, from - lo);
    return 0;
}

}  // namespace

platform::RectF panelArea(const platform::GameObject& anyObject, const std::vector<platform::RectF>& topBar) {
    const platform::Engine& engine = anyObject.scene().engine();
    float top = 0;
    for (const platform::RectF& r : topBar) top = std::max(top, r.y + r.h);
    const float w = static_cast<float>(engine.screenWidth()), h = static_cast<float>(engine.screenHeight());
    return {kMarginPx, top + kMarginPx, w - 2 * kMarginPx, h - top - 2 * kMarginPx};
}

void keepPanelIn(platform::GameObject& panel, const platform::RectF& area) {
    const platform::Camera* cam = platform::Camera::main(panel.scene().engine());
    platform::RectF r;
    if (!cam || !unionOfCanvases(panel, r)) return;
    const float dx = shiftInto(r.x, r.x + r.w, area.x, area.x + area.w);
    const float dy = shiftInto(r.y, r.y + r.h, area.y, area.y + area.h);
    if (dx == 0 && dy == 0) return;
    const platform::Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    const platform::Vec2 from = cam->screenToWorld(centre),
                         to = cam->screenToWorld({centre.x + dx, centre.y + dy});
    const platform::Vec3 p = panel.position();
    panel.setPosition({p.x + to.x - from.x, p.y + to.y - from.y, p.z});
}

}  // namespace game
