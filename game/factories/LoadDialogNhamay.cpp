/*
 * Drives a factory's panel: its slots, the countdown of the running product, the recipe popup and
 * the buttons. loadDefault resets the slots with the extra ones locked, and loadBtnLock then opens
 * those saved as bought; the other way round, the locks would cover bought slots again. Tapping a
 * lock records the slot and its price and opens the purchase dialog, and after the player
 * confirms, themOsx opens and saves the slot.
 */
#include "game/factories/LoadDialogNhamay.h"

#include "game/core/GameManagerControll.h"
#include "game/core/Huongdan.h"
#include "game/core/Until.h"
#include "game/factories/FactoryParts.h"
#include "game/factories/FactoryRules.h"
#include "game/factories/GameManagerNhamay.h"
#include "game/factories/ItemMakeBtn.h"
#include "game/factories/ItemMakeSp.h"
#include "game/factories/NhamayControll.h"
#include "game/factories/VachamOsx.h"
#include "game/state/FactoryPrefs.h"
#include "game/state/GameContent.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"

namespace game {

namespace {

constexpr float kNudge = 0.01f;
constexpr float kNextVelocity = -1000, kDragVelocity = 200;

}  // namespace

void LoadDialogNhamay::fields(platform::FieldVisitor& v) {
    v.ref("scrollRect", scrollRect);
    v.object("infoItemMake", infoItemMake);
    v.object("itemDangsx", itemDangsx);
    v.ref("imgLoad", imgLoad);
    v.ref("txtTime", txtTime);
    v.ref("txtDiamod", txtDiamod);
    for (std::size_t i = 0; i < btnLock.size(); ++i) v.object("btnLock" + std::to_string(i), btnLock[i]);
    v.field("idBtn", idBtn);
    v.field("kc", kc);
    v.field("idNhamay", idNhamay);
    v.field("tagNhamay", tagNhamay);
}

void LoadDialogNhamay::awake() {
    // Reported at load, because the part helpers pass over an empty reference silently.
    if (!itemDangsx || !btnLock[2])
        engine().log("LoadDialogNhamay: the panel \"" + gameObject().name() +
                     "\" misses its production slot or an extra slot; nothing can be queued there");
}

void LoadDialogNhamay::loadDefault() {
    desTroyInfo();
    platform::GameObject* slot = itemDangsx.get();
    for (int c = 1; c <= 3; ++c) showPart(partAt(slot, c), false);
    setSlotOpen(slot, true);
    for (std::size_t i = 0; i < btnLock.size(); ++i) {
        platform::GameObject* extra = btnLock[i].get();
        // Just the first extra slot is visible at the start; a later one appears when the slot
        // before it has been bought. Child 1 is the lock that btnUnlockClick tests.
        showPart(extra, i == 0);
        showPart(partAt(extra, 0), false);
        showPart(partAt(extra, 1), true);
    }
}

void LoadDialogNhamay::loadBtnLock() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    for (std::size_t i = 0; i < btnLock.size(); ++i) {
        platform::GameObject* extra = btnLock[i].get();
        // Closed first and reopened below if bought, so a slot without a saved purchase takes no
        // drops.
        setSlotOpen(extra, false);
        if (getOsx(*prefs, tagNhamay, idNhamay, static_cast<int>(i)) != 1) continue;
        showPart(partAt(extra, 1), false);
        setSlotOpen(extra, true);
        // With slot 0 bought and slot 1 not, slot 0 opens, slot 1 appears under its lock and slot
        // 2 is left as it was.
        if (i + 1 < btnLock.size()) showPart(btnLock[i + 1].get(), true);
    }
}

void LoadDialogNhamay::chayDongho() {
    const NhamayControll* f = nhamayControll.get();
    // With nothing in production the texts and the bar keep their last values.
    if (!f || !f->producing()) return;
    if (platform::Text* t = txtTime.get()) t->text = demthoigian(f->timeClock);
    // The price shown does not fall below 1, even when getKcpt gives 0.
    if (platform::Text* t = txtDiamod.get()) t->text = std::to_string(std::max(f->getKcpt(), 1));
    // The bar shows the share still to run, so it empties: 30 of 120 seconds left gives 0.25. The
    // casts avoid integer division, and a timeSP of 0 gives an empty bar.
    if (platform::Image* fill = imgLoad.get())
        fill->fillAmount =
            f->timeSP > 0 ? static_cast<float>(f->timeClock) / static_cast<float>(f->timeSP) : 0;
}

void LoadDialogNhamay::btnItemClick(platform::GameObject& objItemMake) {
    // The previous popup is removed even if no new one can be made, so at most one is open.
    desTroyInfo();
    const platform::GameObject* templ = infoItemMake.get();
    const auto* button = objItemMake.getComponent<ItemMakeBtn>();
    if (!templ || !button) return;
    platform::GameObject* popup = scene().instantiate(*templ, &gameObject());
    info = popup;
    const auto* from = objItemMake.getComponent<platform::RectTransform>();
    const auto* panel = gameObject().getComponent<platform::RectTransform>();
    if (auto* rt = partComponent<platform::RectTransform>(popup); rt && from && panel) {
        // Above the recipe, in the panel's own units.
        const platform::RectF b = from->canvasRect(), p = panel->canvasRect();
        // Takes the middle of the recipe's upper edge relative to the panel's corner: a recipe at
        // (300, 200) sized 100 by 120 in a panel at (50, 40) gives (300, 280).
        rt->anchoredPosition = {b.x + b.w / 2 - p.x, b.y + b.h - p.y};
    }
    if (auto* sp = partComponent<ItemMakeSp>(popup)) {
        const NongSan& product = catalogItem(button->idsp);
        sp->itemNedd = button->itemNedd;
        sp->nameSp = Until::localized(product.nameV, product.nameE);
        sp->timePt = product.timept;
        const PlayerPrefsController* prefs = PlayerPrefsController::instance;
        sp->slKho = prefs ? prefs->getVpKho(button->idsp) : 0;
    }
    const platform::Camera* cam = platform::Camera::main(scene());
    // Without a main camera the size counts as 0, which gives a scale of 1.
    const float s = infoPopupScale(cam ? cam->orthographicSize : 0);
    popup->setLocalScale({s, s, 1});
}

void LoadDialogNhamay::desTroyInfo() {
    if (platform::GameObject* old = info.get()) scene().destroy(old);
    info = nullptr;
}

void LoadDialogNhamay::btnUnlockClick(int id) {
    if (id < 0 || id >= static_cast<int>(btnLock.size())) return;
    // A hidden lock means the slot is already bought, so it cannot be offered for sale twice.
    if (!partShown(partAt(btnLock[static_cast<std::size_t>(id)].get(), 1))) return;
    const auto& prices = gameContent().factories.slotPrices;
    // Kept after this call: themOsx reads it once the purchase is confirmed.
    idBtn = id;
    kc = prices[static_cast<std::size_t>(id)];
    setDialogMokhoaSx(kc);
    _showDialogThemOsx(&gameObject());
}

void LoadDialogNhamay::themOsx() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs || idBtn < 0 || idBtn >= static_cast<int>(btnLock.size())) return;
    platform::GameObject* extra = btnLock[static_cast<std::size_t>(idBtn)].get();
    showPart(partAt(extra, 0), false);
    showPart(partAt(extra, 1), false);
    setSlotOpen(extra, true);
    // The next slot becomes visible with its own lock, so slots are bought from left to right in
    // index order.
    if (idBtn + 1 < static_cast<int>(btnLock.size()))
        showPart(btnLock[static_cast<std::size_t>(idBtn) + 1].get(), true);
    // The game:: prefix is needed, because inside the class the plain name finds this method
    // instead of the free function that saves the purchase.
    game::themOsx(*prefs, tagNhamay, idNhamay, idBtn, 1);
    engine().log("Thêm ô sx: " + tagNhamay + std::to_string(idNhamay) + std::to_string(idBtn) + "= " +
                 std::to_string(getOsx(*prefs, tagNhamay, idNhamay, idBtn)));
}

void LoadDialogNhamay::btnBuyClick() {
    if (NhamayControll* f = nhamayControll.get()) f->btnBuyKcpt();
    // The guide is told even when no factory is attached to the panel.
    if (Huongdan* guide = Huongdan::instance) guide->disbaleHandMap();
}

// Shifts the list a little at once and then gives it a horizontal velocity to carry on with; its
// vertical position and velocity are kept.
void LoadDialogNhamay::nudge(float dx, float velocity) {
    platform::ScrollRect* list = scrollRect.get();
    if (!list) return;
    const platform::Vec2 p = list->normalizedPosition();
    list->setNormalizedPosition({p.x + dx, p.y});
    list->velocity = {velocity, list->velocity.y};
}

// The velocity has the opposite sign to the shift, because the content moves left as the scroll
// position grows.
void LoadDialogNhamay::btnNextClick() { nudge(kNudge, kNextVelocity); }

// Zero or less scrolls back and a positive value scrolls forward, more gently than btnNextClick.
void LoadDialogNhamay::dragScrollHo(int i) {
    if (i <= 0)
        nudge(-kNudge, kDragVelocity);
    else
        nudge(kNudge, -kDragVelocity);
}

// The argument is a slot index for btnUnlockClick and a direction for dragScrollHo; the other two
// ignore it. An unknown name returns false and changes nothing.
bool LoadDialogNhamay::onButton(std::string_view handler, int argument) {
    if (handler == "btnUnlockClick") {
        btnUnlockClick(argument);
    } else if (handler == "btnBuyClick") {
        btnBuyClick();
    } else if (handler == "btnNextClick") {
        btnNextClick();
    } else if (handler == "dragScrollHo") {
        dragScrollHo(argument);
    } else {
        return false;
    }
    return true;
}

}  // namespace game
