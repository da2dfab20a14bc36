/*
 * Sells locked areas and opens them. showDialogBuy() stores the offer in `coin`, `gem` and
 * `idmap`, and btnYesBuyClick() later charges exactly those fields, so the dialog and the payment
 * agree. The saved state changes before delayUnlockMap() starts, and that routine relies on it
 * when it makes the rubbish touchable. Areas are found by number in `arrLockmap`.
 */
#include "game/map/LockmapControll.h"

#include <string>

#include "game/core/GameManagerControll.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/Until.h"
#include "game/map/MouseDownLockmap.h"
#include "game/state/MapPrefs.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"

namespace game {

namespace {

// Switches the area's own collider, the one that takes taps on the lock; the rubbish colliders are
// handled by loadBoxClick().
void setAreaCollider(MouseDownLockmap* area, bool on) {
    if (!area) return;
    if (auto* box = area->gameObject().getComponent<platform::PolygonCollider2D>()) box->setEnabled(on);
}

}  // namespace

void LockmapControll::fields(platform::FieldVisitor& v) {
    v.objects("arrLockmap", arrLockmap);
    v.object("dialogBuy", dialogBuy);
    v.ref("txtCoin", txtCoin);
    v.ref("txtGem", txtGem);
    v.objects("animvatpham", animvatpham);
    v.field("coin", coin);
    v.field("gem", gem);
    v.field("idmap", idmap);
    v.field("posMap", posMap);
}

bool LockmapControll::onButton(std::string_view handler, int) {
    if (handler == "btnYesBuyClick")
        btnYesBuyClick();
    else if (handler == "btnNoBuyClick")
        btnNoBuyClick();
    else
        return false;
    return true;
}

void LockmapControll::awake() { instance = this; }

void LockmapControll::onDestroy() {
    // Clears the pointer only if it is still this object, so a newer controller is not lost when
    // an old one goes.
    if (instance == this) instance = nullptr;
}

// Areas bought earlier open at once, without effect or wait. The list must be filled by now, which
// FarmMapBuilder does on waking.
void LockmapControll::start() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    for (int i = 0; i < static_cast<int>(arrLockmap.size()); ++i) {
        MouseDownLockmap* a = area(i);
        if (!a || !isLockmapOpen(*prefs, i)) continue;
        setAreaCollider(a, false);
        a->showLock(false);
    }
}

// Null for a number out of range, an empty slot or an object without the lock component, so gaps
// in the list are harmless.
MouseDownLockmap* LockmapControll::area(int id) const {
    if (id < 0 || id >= static_cast<int>(arrLockmap.size())) return nullptr;
    const platform::GameObject* o = arrLockmap[static_cast<std::size_t>(id)].get();
    return o ? o->getComponent<MouseDownLockmap>() : nullptr;
}

void LockmapControll::showDialogBuy(int id, int coinPrice, int gemPrice, platform::Vec3 point) {
    if (platform::Text* t = txtCoin.get()) t->text = std::to_string(coinPrice);
    if (platform::Text* t = txtGem.get()) t->text = std::to_string(gemPrice);
    coin = coinPrice;
    gem = gemPrice;
    idmap = id;
    posMap = point;
    // Without the dialog nothing opens, so the farm is not left locked behind it.
    platform::GameObject* d = dialogBuy.get();
    if (!d) return;
    d->setActive(true);
    Until::showPanel = true;
}

void LockmapControll::btnNoBuyClick() {
    if (GameManagerControll* gm = GameManagerControll::instance) gm->delayCloseDialog(dialogBuy.get(), false);
}

// Does nothing if the offer's area cannot be found, so no one pays for an area that does not
// exist.
void LockmapControll::btnYesBuyClick() {
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs || !area(idmap)) return;
    // Having exactly the price is enough. Gold is named first when both fall short: 400 gold and 1
    // gem against 500 and 3 reports the gold.
    const bool noGold = prefs->getCoin() < coin;
    if (noGold || prefs->getGem() < gem) {
        // Shown above the dialog, which stays open; nothing is taken.
        const platform::Camera* cam = platform::Camera::main(scene());
        const platform::Vec2 at = cam ? cam->gameObject().position().xy() : platform::Vec2{};
        gm->showObjText(at,
                        noGold ? Until::localized("Không đủ vàng", "Not enough gold")
                               : Until::localized("Không đủ đá quý", "Not enough gem"),
                        true);
        return;
    }
    Until::showPanel = false;
    if (platform::GameObject* d = dialogBuy.get()) d->setActive(false);
    // The area and its tools are saved with the payment, in this frame; the routine only shows it.
    prefs->exceptCoin(coin);
    prefs->exceptGem(gem);
    setLockmap(*prefs, idmap, 1);
    prefs->addKho(gm->idCua, kSawsGiven);
    prefs->addKho(gm->idThuocno, kDynamiteGiven);
    startRoutine(delayUnlockMap(idmap));
}

platform::Routine LockmapControll::delayUnlockMap(int id) {
    MouseDownLockmap* a = area(id);
    GameManagerControll* gm = GameManagerControll::instance;
    if (!a || !gm) co_return;
    // The area could be destroyed during the wait, so it is held by reference and fetched again
    // afterwards instead of keeping the raw pointer.
    platform::Ref<MouseDownLockmap> opening = a;
    // Off before the wait, so a tap during the effect cannot open the purchase dialog again.
    setAreaCollider(a, false);
    a->_camView();
    gm->playEff(kUnlockEffect, a->gameObject().position());
    co_await platform::WaitSeconds{kUnlockSeconds};
    a = opening.get();
    if (!a) co_return;
    a->showLock(false);
    callLink(links().sinhObjThuhoach, &a->gameObject(), 0, "momap");
    setAreaCollider(a, false);
    // Enables the rubbish colliders, which works because the area was already saved as open before
    // this routine began.
    a->loadBoxClick();
}

}  // namespace game
