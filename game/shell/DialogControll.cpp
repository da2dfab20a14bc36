/*
 * Decides whether a press on a main-screen button may open its dialog. The press arrives by
 * handler name, passes the checks for a missing dialog, an unfinished placement and the tutorial
 * step, and only then reaches the shared opening code. Closing is handed to the common dialog
 * rules.
 */
#include "game/shell/DialogControll.h"

#include "game/core/DialogRules.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "platform/camera/TouchCameraController.h"

namespace game {

bool DialogControll::onButton(std::string_view handler, int) {
    if (handler == "enableDialog")
        enableDialog();
    else if (handler == "closeDialog")
        closeDialog();
    else
        return false;
    return true;
}

void DialogControll::enableDialog() {
    // A button whose dialog is not in the scene opens nothing, rather than lock the farm.
    if (!dialog) return;
    GameManagerControll* gm = GameManagerControll::instance;
    // Tested before the tutorial, so an unfinished placement blocks the shop at its tutorial steps
    // too.
    if (Until::checkInstanceObj || Until::moveObj) {
        if (gm)
            gm->showObjText(Until::centerCamera(),
                            Until::localized("Chưa hoàn thành đặt vật", "Unfinished set"), false);
        return;
    }
    if (!tutorialRunning()) {
        open();
        return;
    }
    if (!btnShop) return;
    if (platform::GameObject* h = handBtnShop.get()) h->setActive(false);
    const int step = tutorialStep();
    if (step == 5 || step == 7 || step == 8) {
        open();
        // The guiding hand goes only when the dialog has opened; at other steps it stays.
        if (gm) gm->destroyHand();
    }
}

void DialogControll::open() {
    // The buttons are hidden and the shared flag raised before the dialog object becomes active.
    if (GameManagerControll* gm = GameManagerControll::instance) gm->hidenButton(true);
    Until::showPanel = true;
    platform::TouchCameraController::checkCamFollow = true;
    if (platform::GameObject* d = dialog.get()) d->setActive(true);
}

void DialogControll::closeDialog() { closeDialogLater(*this, dialog.get(), false); }

}  // namespace game
