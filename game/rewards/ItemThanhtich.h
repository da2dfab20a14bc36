#pragma once
// One row of the achievement list: its position in the list and its achievement. A click on the
// row's button asks the list's owner to claim it.
#include "platform/scene/GameObject.h"

namespace game {

class DialogNhachinh;

class ItemThanhtich : public platform::Component {
public:
    const char* typeName() const override { return "ItemThanhtich"; }
    void fields(platform::FieldVisitor& v) override;

    int pos = 0;          // position in the list
    int idthanhtich = 0;  // achievement id
    platform::Ref<DialogNhachinh> dialogNhachinh;

    // Children of a row, by index.
    static constexpr int kName = 0, kIcon = 1, kProgress = 2, kExp = 3, kDiamond = 4, kBar = 5, kComplete = 6;

protected:
    void start() override;
};

}  // namespace game
