/*
 * Fills the recipe popup once, in start, then watches for a press that closes it. Whoever opens it
 * must write the name, time, stock and ingredient lines before start runs, since later changes to
 * those fields do not reach the texts.
 */
#include "game/factories/ItemMakeSp.h"

#include "game/factories/FactoryParts.h"
#include "game/factories/FactoryRules.h"
#include "game/state/NongSan.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

void ItemMakeSp::fields(platform::FieldVisitor& v) {
    v.objects("objItemNedd", objItemNedd);
    v.ref("txtName", txtName);
    v.ref("txtTimept", txtTimept);
    v.ref("txtSlKho", txtSlKho);
    v.field("nameSp", nameSp);
    v.field("timePt", timePt);
    v.field("slKho", slKho);
}

void ItemMakeSp::start() {
    if (platform::Text* t = txtName.get()) t->text = nameSp;
    if (platform::Text* t = txtTimept.get()) t->text = popupTime(timePt);
    if (platform::Text* t = txtSlKho.get()) t->text = std::to_string(slKho);
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    for (std::size_t i = 0; i < objItemNedd.size(); ++i) {
        platform::GameObject* row = objItemNedd[i].get();
        // The rows come from the prefab and may outnumber the lines, so the index is tested before
        // the line is read.
        const bool used = i < itemNedd.size() && itemNedd[i].soluong > 0;
        showPart(row, used);
        if (!used) continue;
        const ItemOrder& line = itemNedd[i];
        if (auto* img = partComponent<platform::Image>(row))
            img->sprite = catalogItem(line.idVatphams).hinhanh;
        const int held = prefs ? prefs->getVpKho(line.idVatphams) : 0;
        if (auto* t = partComponent<platform::Text>(partAt(row, 0))) {
            t->text = std::to_string(held);
            // The colour is changed just for a shortage, so a sufficient count keeps the prefab's
            // own. Holding 2 of 3 gives a red "2" beside "/3".
            if (held < line.soluong) t->color = kShortColor;
        }
        if (auto* t = partComponent<platform::Text>(partAt(row, 1)))
            t->text = "/" + std::to_string(line.soluong);
    }
}

void ItemMakeSp::update() {
    const platform::InputSystem* input = platform::InputSystem::of(scene());
    const auto* rect = gameObject().getComponent<platform::RectTransform>();
    // The frame in which a press begins is what counts, so a pointer held down and dragged out of
    // the popup does not close it.
    if (!input || !rect || !input->pressedThisFrame()) return;
    const platform::Vec2 p = input->pointerPosition();
    if (!rect->screenRect().contains(p.x, p.y)) scene().destroy(&gameObject());
}

}  // namespace game
