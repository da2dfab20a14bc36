#pragma once
// A warehouse tile: the item it shows, where it was made, and whether it sits in one of the two
// right-hand columns (its info panel then opens to the left, so it stays on screen).
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Math.h"

namespace game {

class ItemKho : public platform::Component {
public:
    const char* typeName() const override { return "ItemKho"; }
    void fields(platform::FieldVisitor& v) override {
        v.field("idItemkho", idItemkho);
        v.field("posBtnKho", posBtnKho);
        v.field("checkLeft", checkLeft);
    }

    int idItemkho = 0;
    platform::Vec3 posBtnKho;  // the tile's place in the listing when it was made (canvas units)
    bool checkLeft = false;
};

}  // namespace game
