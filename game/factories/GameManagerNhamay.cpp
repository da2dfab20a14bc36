/*
 * Carries out the factory dialog's actions on the game manager's references. Buying a slot takes
 * several calls: setDialogMokhoaSx stores the price, _showDialogThemOsx stores the panel and opens
 * the dialog with drops switched off, and btnYesMothemOsxClick checks the diamonds, opens the slot
 * on the stored panel and takes the price. The game manager holds price and panel between these
 * calls, so both must be set before the player confirms.
 */
#include "game/factories/GameManagerNhamay.h"

#include "game/core/CarriedItem.h"
#include "game/core/DialogKcConfirm.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/factories/FactoryParts.h"
#include "game/factories/ItemMakeBtn.h"
#include "game/factories/LoadDialogNhamay.h"
#include "game/factories/NhamayControll.h"
#include "game/factories/VachamOsx.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

constexpr platform::Color kShortTint{0xFF, 0xB3, 0xA7, 0xFF};

platform::GameObject* dialogAt(const GameManagerControll& gm, int id) {
    // An id past the end of the list gives null, which the part helpers accept.
    return id < static_cast<int>(gm.dialog.size()) ? gm.dialog[static_cast<std::size_t>(id)].get() : nullptr;
}

}  // namespace

void _sinhObjMake(platform::Vec3 pos, int id, int idsp) {
    GameManagerControll* gm = GameManagerControll::instance;
    const platform::GameObject* templ = gm ? gm->objMake.get() : nullptr;
    if (!templ) return;
    platform::TouchCameraController::checkCamFollow = true;
    platform::GameObject* o = gm->scene().instantiate(*templ, pos);
    auto* picture = partComponent<platform::SpriteRenderer>(partAt(o, 0));
    if (picture) picture->sprite = catalogItem(id).iconMake;
    if (auto* carried = o->getComponent<CarriedItem>()) carried->setCarriedItem(idsp);
    const auto* recipe = dynamic_cast<const ItemMakeBtn*>(Until::itemMakeBtn.get());
    // With no recipe to ask, the ingredients count as lacking and the picture is tinted as well.
    if (picture && (!recipe || !recipe->checkMake())) picture->color = kShortTint;
    const float s = Until::getSize();
    // The factor multiplies the template's own x and y scale, so its proportions are kept; z is
    // left alone.
    const platform::Vec3 scale = o->localScale();
    o->setLocalScale({scale.x * s, scale.y * s, scale.z});
}

void setDialogMokhoaSx(int k) {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    Until::checkShowDialogChild = true;
    gm->kc = k;
    platform::GameObject* d = dialogAt(*gm, kDialogThemOsx);
    if (auto* t = partComponent<platform::Text>(partAt(partAt(partAt(d, 0), 3), 0)))
        t->text = std::to_string(k);
}

void _showDialogThemOsx(platform::GameObject* panel) {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    gm->panelSx = panel;
    showPart(dialogAt(*gm, kDialogThemOsx), true);
    platform::TouchCameraController::checkCamFollow = true;
    Until::showPanel = true;
    gm->hidenButton(true);
    setBox2DPanelSx(false);
}

void setBox2DPanelSx(bool check) {
    GameManagerControll* gm = GameManagerControll::instance;
    platform::GameObject* dialog = gm ? dialogAt(*gm, NhamayControll::kDialog) : nullptr;
    if (!dialog) return;
    for (LoadDialogNhamay* panel : dialog->getComponentsInChildren<LoadDialogNhamay>(true)) {
        // The main slot follows the flag directly. The extra slots reopen through loadBtnLock,
        // which consults the saved purchases, so switching drops back on does not open a slot that
        // is still locked.
        setSlotOpen(panel->itemDangsx.get(), check);
        if (check)
            panel->loadBtnLock();
        else
            for (const auto& extra : panel->btnLock) setSlotOpen(extra.get(), false);
    }
}

void btnYesMothemOsxClick() {
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs) return;
    platform::GameObject* d = dialogAt(*gm, kDialogThemOsx);
    // Too few diamonds leaves the dialog open and the slot locked; a message appears at the
    // dialog's centre, or at the camera's when the dialog has no rectangle.
    if (prefs->getDiamod() < gm->kc) {
        const auto* rt = partComponent<platform::RectTransform>(d);
        gm->showObjText(rt ? rt->worldCenter() : Until::centerCamera(),
                        Until::localized("Không đủ kim cương", "Not enough diamod"), true);
        return;
    }
    // Nothing is opened or charged until ask returns true. It is handed this same function to
    // call, so the balance is checked afresh on that second pass.
    if (!DialogKcConfirm::ask(gm->kc, [] { btnYesMothemOsxClick(); })) return;
    Until::checkShowDialogChild = false;
    // The panel still knows which slot was tapped through its own idBtn, so no index is passed.
    if (auto* panel = partComponent<LoadDialogNhamay>(gm->panelSx.get())) panel->themOsx();
    prefs->exceptDiamod(gm->kc);
    gm->loadUIMain();
    gm->delayCloseDialog(d, true);
}

}  // namespace game
