#pragma once
// The interface elements the pointer can hit, in drawing order, for finding the topmost one
// under a screen point. Built from the same walk that draws them, so what is hit is what shows:
// raycast targets that are enabled, not under a group that lets the pointer through or is fully
// faded out, and cut to the scroll viewports around them.
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"
#include "platform/view/DrawOrder.h"

namespace platform {

class Engine;
class GameObject;

class UiRaycaster {
public:
    explicit UiRaycaster(Engine& engine) : engine_(engine) {}

    // The topmost hit element at a screen point, or none.
    GameObject* hit(Vec2 screen);
    // Rebuild before the next hit test: something may have changed the interface.
    void invalidate() { built_ = false; }

    struct Target {
        Ref<GameObject> object;
        RectF rect;  // on screen, cut to its viewports
    };

private:
    void rebuild();

    Engine& engine_;
    std::vector<Target> targets_;  // drawing order: the last one is on top
    std::vector<DrawItem> world_, screen_;
    std::int64_t builtFrame_ = -1;
    bool built_ = false;
};

}  // namespace platform
