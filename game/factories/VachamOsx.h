#pragma once
// A drop zone of the factory dialog: the production slot or an extra slot. While a recipe's
// product is dragged over it, a free slot queues the product (ingredients taken) and a product
// whose ingredients are short is refused. Enabled means it accepts drops.
#include "platform/scene/GameObject.h"

namespace game {

class VachamOsx : public platform::Component {
public:
    const char* typeName() const override { return "VachamOsx"; }
    void fields(platform::FieldVisitor& v) override { v.object("icon", icon); }

    platform::Ref<platform::GameObject> icon;  // the slot's picture: shown while it is taken

protected:
    void update() override;

private:
    void onDrop(platform::GameObject& product);
};

// Whether the slot `slot` (an object carrying a VachamOsx) accepts drops.
void setSlotOpen(platform::GameObject* slot, bool open);

}  // namespace game
