#pragma once
// The level-up dialog: each time it opens it shows the new level, pays a random reward of coins,
// gems and diamonds that grows with the level, and shows what the level unlocks.
#include <vector>

#include "game/state/DataLevel.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

class LevelUpControll : public platform::Component {
public:
    LevelUpControll();
    const char* typeName() const override { return "LevelUpControll"; }
    void fields(platform::FieldVisitor& v) override {
        v.ref("txtCoint", txtCoint);
        v.ref("txtGem", txtGem);
        v.ref("txtKc", txtKc);
        v.ref("txtLv", txtLv);
        v.objects("itemRewards", itemRewards);
    }

    platform::Ref<platform::Text> txtCoint, txtGem, txtKc, txtLv;
    std::vector<platform::Ref<platform::GameObject>> itemRewards;  // icon slots, each with an Image
    const DataLevel* dataLevel;

    static constexpr int kLevelUpSound = 1;

protected:
    void awake() override;
    void onEnable() override;

private:
    void showUnlocks(int level);
    // Where the i-th of `shown` slots goes so that they sit in the middle of the authored row.
    platform::Vec2 centredPlace(std::size_t i, std::size_t shown) const;
    std::vector<platform::Vec2> slotBoxes_;   // each slot's authored size, the most an icon takes
    std::vector<platform::Vec2> slotPlaces_;  // each slot's authored place in the row
};

}  // namespace game
