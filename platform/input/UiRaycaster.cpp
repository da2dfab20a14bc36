/*
 * Answers pointer hit tests from a cached list of screen rectangles, filled by walking the world
 * canvases and then the screen ones, and rebuilt at the first test of a new frame or after
 * invalidate().
 */
#include "platform/input/UiRaycaster.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentKind.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InterfaceWalk.h"

namespace platform {

namespace {

class TargetCollector : public InterfaceVisitor {
public:
    explicit TargetCollector(std::vector<UiRaycaster::Target>& out) : out_(out) {}
    void visit(const InterfaceNode& n) override {
        if (!n.blocksRaycasts || n.alpha <= 0) return;
        for (const auto& c : n.object->components()) {
            if (!(componentKinds(*c) & kGraphicKind)) continue;
            const auto* g = &asKind<Graphic>(*c);
            // Graphics that fail are passed over, and the first that qualifies adds the object
            // once and ends the visit.
            if (!g->raycastTarget || !g->enabled() || g->isDestroyed()) continue;
            out_.push_back(
                {Ref<GameObject>(n.object), n.clipped ? intersectRects(n.screen, n.clip) : n.screen});
            return;
        }
    }

private:
    std::vector<UiRaycaster::Target>& out_;
};

}  // namespace

void UiRaycaster::rebuild() {
    targets_.clear();
    TargetCollector collect(targets_);
    DrawOrder::collect(engine_, false, world_, screen_);
    for (const DrawItem& item : world_) InterfaceWalk::walk(*item.canvas, false, collect);
    for (const DrawItem& item : screen_) InterfaceWalk::walk(*item.canvas, false, collect);
    builtFrame_ = engine_.frameCount();
    built_ = true;
}

GameObject* UiRaycaster::hit(Vec2 p) {
    if (!built_ || builtFrame_ != engine_.frameCount()) rebuild();
    // Scanned backwards because the last drawn is on top. An object destroyed or deactivated since
    // the rebuild is skipped, so the point falls through to what lies beneath it.
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (it->rect.contains(p.x, p.y))
            if (GameObject* o = it->object.get(); o && o->activeInHierarchy()) return o;
    return nullptr;
}

}  // namespace platform
