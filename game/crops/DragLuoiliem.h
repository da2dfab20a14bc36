#pragma once
// The drag button of a tool panel over a farm object: dragging it spawns the tool that follows
// the finger (sickle or basket by default; a feed bag, the watering can, a map tool or the
// shovel by its flags). One panel gives one tool: the panel goes with its first drag (a feed
// bag's spawner removes its panel instead).
#include "game/core/CarriedItem.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace game {

class DragLuoiliem : public platform::Component, public platform::DragHandler, public CarriedItem {
public:
    const char* typeName() const override { return "DragLuoiliem"; }
    void fields(platform::FieldVisitor& v) override;

    bool sinhLuoiliem = false;  // not read
    bool thucan = false;        // a feed bag
    bool tuoinuoc = false;      // the watering can
    bool vatpham = false;       // a map tool
    bool xoacay = false;        // the shovel
    int idtuita = 0;            // the feed bag's or map tool's id

    int carriedItem() const override { return idtuita; }
    void setCarriedItem(int id) override { idtuita = id; }

    void onDrag(platform::PointerEventData& e) override;

private:
    platform::GameObject& toolPanelOrSelf();
};

}  // namespace game
