#pragma once
// A recipe button of the factory dialog: the product, its ingredients (three lines, a line of
// quantity 0 is empty) and the level from which it opens; child 1 is its level lock.
#include <array>

#include "game/state/ItemOrder.h"
#include "platform/scene/GameObject.h"

namespace game {

class ItemMakeBtn : public platform::Component {
public:
    const char* typeName() const override { return "ItemMakeBtn"; }
    void fields(platform::FieldVisitor& v) override;

    int idsp = 0;
    int levelUnlock = 1;
    std::array<ItemOrder, 3> itemNedd;

    // Every non-empty line is held in the warehouse.
    bool checkMake() const;
    // Takes the ingredients out of the warehouse.
    void removeSPMake() const;
    bool locked() const;

protected:
    void onEnable() override;  // the lock follows the player's level
};

}  // namespace game
