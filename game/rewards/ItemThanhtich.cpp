/*
 * Turns a click on the row's own button into a claim on the linked dialog, passing the row's
 * position and achievement id.
 */
#include "game/rewards/ItemThanhtich.h"

#include "game/rewards/DialogNhachinh.h"
#include "platform/ui/Button.h"

namespace game {

void ItemThanhtich::fields(platform::FieldVisitor& v) {
    v.field("pos", pos);
    v.field("idthanhtich", idthanhtich);
    v.ref("dialogNhachinh", dialogNhachinh);
}

void ItemThanhtich::start() {
    auto* button = gameObject().getComponent<platform::Button>();
    if (!button) return;
    // The row is held through a Ref and tested at the click, and its pos and idthanhtich are read
    // then too, so values set after start() count.
    button->addListener([self = platform::Ref<ItemThanhtich>(this)] {
        ItemThanhtich* row = self.get();
        if (DialogNhachinh* owner = row ? row->dialogNhachinh.get() : nullptr)
            owner->btnThanhTichClick(row->pos, row->idthanhtich);
    });
}

}  // namespace game
