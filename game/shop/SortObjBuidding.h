#pragma once
// On the content of a shop list: when the list shows, its buttons (`count`) are ordered by the
// unlock level they wait for now, lowest first, equal levels keeping their order in `count`; each takes the
// sibling index of its rank and the rank's place in the row, `spacing` apart after `padding`.
#include <vector>

#include "platform/scene/GameObject.h"

namespace game {

class SortObjBuidding : public platform::Component {
public:
    const char* typeName() const override { return "SortObjBuidding"; }
    void fields(platform::FieldVisitor& v) override {
        v.objects("count", count);
        v.field("spacing", spacing);
        v.field("padding", padding);
    }

    std::vector<platform::Ref<platform::GameObject>> count;
    float spacing = 180;  // canvas units from one button's centre to the next
    float padding = 10;   // before the first button and after the last

    // The buttons in their rank order.
    std::vector<platform::GameObject*> ranked() const;

protected:
    void onEnable() override;
};

}  // namespace game
