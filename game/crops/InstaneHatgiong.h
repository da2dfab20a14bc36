#pragma once
// A seed button of the seed bar. A sideways drag scrolls the bar; pulling the seed up (or down)
// out of it by 0.3 to 2 world units spawns one dragged seed, once per drag.
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace platform {
class ScrollRect;
}

namespace game {

class InstaneHatgiong : public platform::Component,
                        public platform::PointerDownHandler,
                        public platform::BeginDragHandler,
                        public platform::DragHandler,
                        public platform::EndDragHandler {
public:
    const char* typeName() const override { return "InstaneHatgiong"; }
    void fields(platform::FieldVisitor& v) override;

    platform::Vec3 vitricu;  // pointer in the world when it went down
    int idhatgiong = 0;
    int levelUnlock = 1;
    platform::Ref<platform::ScrollRect> scrollRect;

    void onPointerDown(platform::PointerEventData& e) override;
    void onBeginDrag(platform::PointerEventData& e) override;
    void onDrag(platform::PointerEventData& e) override;
    void onEndDrag(platform::PointerEventData& e) override;

    // How far the finger must leave the bar, up or down, to pull a seed out (world units).
    static constexpr float kMinPull = 0.3f;
    static constexpr float kMaxPull = 2.0f;
    static bool pullsSeed(float verticalDistance) {
        return verticalDistance > kMinPull && verticalDistance < kMaxPull;
    }
};

}  // namespace game
