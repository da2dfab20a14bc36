#pragma once
// The recipe info popup: the product's name, time and warehouse count, and a row per ingredient
// with the count held over the count needed (red when short). Pressing outside it closes it.
#include <array>
#include <string>
#include <vector>

#include "game/state/ItemOrder.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Text;
}

namespace game {

class ItemMakeSp : public platform::Component {
public:
    const char* typeName() const override { return "ItemMakeSp"; }
    void fields(platform::FieldVisitor& v) override;

    std::vector<platform::Ref<platform::GameObject>> objItemNedd;  // one row per ingredient line
    platform::Ref<platform::Text> txtName, txtTimept, txtSlKho;
    std::string nameSp;
    int timePt = 0;
    int slKho = 0;
    std::array<ItemOrder, 3> itemNedd;

    static constexpr platform::Color kShortColor{0xFF, 0x29, 0x29, 0xFF};

protected:
    void start() override;
    void update() override;
};

}  // namespace game
