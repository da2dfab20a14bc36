/*
 * Lets the player pick a quantity of one item and then sells it for coins or buys it for diamonds,
 * depending on buyItem. Plus and minus change slban within its limits and redraw the quantity and
 * the total through showQuantity. Confirming runs one of the two trades and destroys the panel, so
 * each opening serves one trade. The opener must have set the item, the unit price and the mode
 * before a button is pressed.
 */
#include "game/trade/SellItemKho.h"

#include <cstdint>

#include "game/core/DialogKcConfirm.h"
#include "game/core/GameManagerControll.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/Until.h"
#include "game/state/PlayerPrefsController.h"
#include "game/trade/KhoController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

platform::GameObject* childAt(const platform::GameObject* o, int i) { return o ? o->child(i) : nullptr; }

template <class T>
T* componentAt(const platform::GameObject* o) {
    return o ? o->getComponent<T>() : nullptr;
}

constexpr int kNameChild = 0;
constexpr int kIconChild = 2;
constexpr int kButtonChild = 7;

}  // namespace

void SellItemKho::fields(platform::FieldVisitor& v) {
    v.ref("txtSl", txtSl);
    v.ref("txtCoin", txtCoin);
    v.ref("imgCoin", imgCoin);
    v.field("idvp", idvp);
    v.field("giavp", giavp);
    v.field("slvpkho", slvpkho);
    v.field("slban", slban);
    v.field("buyItem", buyItem);
}

bool SellItemKho::onButton(std::string_view handler, int) {
    if (handler == "btnCongClick")
        btnCongClick();
    else if (handler == "btnTruClick")
        btnTruClick();
    else if (handler == "btnCellClick")
        btnCellClick();
    else
        return false;
    return true;
}

platform::Text* SellItemKho::nameText() const {
    return componentAt<platform::Text>(childAt(gameObject().child(0), kNameChild));
}

platform::Image* SellItemKho::iconImage() const {
    return componentAt<platform::Image>(childAt(gameObject().child(0), kIconChild));
}

platform::Text* SellItemKho::buttonLabel() const {
    return componentAt<platform::Text>(childAt(childAt(gameObject().child(0), kButtonChild), 0));
}

// Each opening starts again at one piece, whatever was chosen before.
void SellItemKho::onEnable() {
    // The total keeps what the opener wrote: the unit price.
    slban = 1;
    if (platform::Text* t = txtSl.get()) t->text = "1";
}

void SellItemKho::showQuantity() {
    if (platform::Text* t = txtSl.get()) t->text = std::to_string(slban);
    // Widened before multiplying, so a large quantity at a high price does not overflow the shown
    // total.
    if (platform::Text* t = txtCoin.get()) t->text = std::to_string(static_cast<std::int64_t>(slban) * giavp);
}

void SellItemKho::btnCongClick() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    if (buyItem) {
        // Tests the price of the next quantity, not the present one. At 5 each with 14 diamonds, 2
        // pieces cost 10 and pass; 3 would cost 15 and are refused.
        if (static_cast<std::int64_t>(slban + 1) * giavp > prefs->getDiamod()) return;
    } else {
        // Read at each press, since the stock can change while the panel is open.
        slvpkho = prefs->getVpKho(idvp);
        if (slban >= slvpkho) return;
    }
    ++slban;
    showQuantity();
}

void SellItemKho::btnTruClick() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // One is the lowest quantity, so only 2 and above can go down.
    if (slban < 2) return;
    if (!buyItem && prefs) slvpkho = prefs->getVpKho(idvp);
    --slban;
    showQuantity();
}

void SellItemKho::btnCellClick() {
    if (!PlayerPrefsController::instance) return;
    // Diamonds need a confirmation, which receives this method as its callback; selling goes
    // straight on.
    if (buyItem && !DialogKcConfirm::ask(slban * giavp, this, &SellItemKho::btnCellClick)) return;
    if (buyItem)
        buy();
    else
        sell();
    scene().destroy(&gameObject());
}

void SellItemKho::sell() {
    PlayerPrefsController& prefs = *PlayerPrefsController::instance;
    prefs.removeVpKho(idvp, slban);
    // After the removal, so the warehouse list is rebuilt from the reduced stock.
    if (KhoController::instance) KhoController::instance->reloadƯhenCellItem();
    prefs.addCoin(slban * giavp);
    if (GameManagerControll::instance) GameManagerControll::instance->loadUIMain();
}

void SellItemKho::buy() {
    PlayerPrefsController& prefs = *PlayerPrefsController::instance;
    prefs.exceptDiamod(slban * giavp);
    prefs.addKho(idvp, slban);
    GameManagerControll* gm = GameManagerControll::instance;
    // The purchase is complete by now; without a hub only the display refresh and the pop-up are
    // left out.
    if (!gm) return;
    gm->loadUIMain();
    // The pick-up pop-up shows where the player looks: at the centre of the view.
    const platform::Vec2 centre = Until::centerCamera();
    // A temporary object that just lends the pop-up a position; it is destroyed once the call is
    // over.
    platform::GameObject* at = scene().createObject("vatphamcv");
    at->setPosition({centre.x, centre.y, 0});
    callLink(links().sinhObjThuhoach, at, idvp, "vatphamcv");
    scene().destroy(at);
}

}  // namespace game
