#pragma once
// Dragging a recipe button: a press shows the recipe's popup; a sideways drag scrolls the list;
// an upward or downward drag of more than half a world unit takes the product out of the list,
// under the finger, to be dropped on a free slot (unless the recipe is still locked).
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace platform {
class ScrollRect;
}

namespace game {

class LoadDialogNhamay;

class DragItemMake : public platform::Component,
                     public platform::PointerDownHandler,
                     public platform::BeginDragHandler,
                     public platform::DragHandler,
                     public platform::EndDragHandler {
public:
    const char* typeName() const override { return "DragItemMake"; }
    void fields(platform::FieldVisitor& v) override;

    platform::Ref<LoadDialogNhamay> loadDialogNhamay;
    platform::Vec3 vitricu;
    int idsp = 0;
    platform::Ref<platform::ScrollRect> scrollRect;

    static constexpr float kLiftDistance = 0.5f;

    void onPointerDown(platform::PointerEventData& e) override;
    void onBeginDrag(platform::PointerEventData& e) override;
    void onDrag(platform::PointerEventData& e) override;
    void onEndDrag(platform::PointerEventData& e) override;
};

}  // namespace game
