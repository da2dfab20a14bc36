/*
 * Handles the ways out of a dialog. Background presses and the close button meet in one close
 * method, which first applies the tutorial's limits and then picks the kind of closing from the
 * flags set on the component. The exit button leaves for another scene instead.
 */
#include "game/shell/MouseDownCloseDialog.h"

#include "game/core/DialogRules.h"
#include "game/core/GameManagerControll.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/Until.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"

namespace game {

bool MouseDownCloseDialog::onButton(std::string_view handler, int) {
    if (handler == "btnCloseClick")
        btnCloseClick();
    else if (handler == "btnYesExitClick")
        btnYesExitClick();
    else
        return false;
    return true;
}

void MouseDownCloseDialog::onPointerDown(platform::PointerEventData& data) {
    // Only the background itself: a press on the dialog's panel is handed up to here too.
    const platform::InputSystem* input = platform::InputSystem::of(scene());
    // uiHit gives the topmost interface object at the press, so a press on the panel yields a
    // different object and is ignored.
    if (!input || input->uiHit(data.position) != &gameObject()) return;
    // The child test guards background presses only; the close button goes straight to
    // btnCloseClick.
    if (!Until::checkShowDialogChild) btnCloseClick();
}

void MouseDownCloseDialog::btnCloseClick() {
    const bool tutorial = tutorialRunning();
    const int step = tutorialStep();
    // At steps 3, 6 and 7 closing goes ahead; at step 4, for example, the player gets the message
    // and the dialog stays open.
    if (tutorial && step != 3 && step != 6 && step != 7) {
        if (GameManagerControll* gm = GameManagerControll::instance)
            gm->showObjText(Until::centerCamera(),
                            Until::localized("Hãy hoàn thành hướng dẫn", "Please complete the tutorial"),
                            true);
        return;
    }
    // The purchase dialog is closed through its own "no" action, reached by the link table, in
    // place of the common closing.
    if (dialogMoodat)
        callLink(links().btnNoMoodatClick);
    else
        closeDialogLater(*this, &gameObject(), checkShowPanel);
    // Closing this dialog moves the tutorial on to step 7, using the tutorial state read on entry.
    if (tutorial && dialogSanxuatthucan) PlayerPrefsController::instance->setBuocHuongdan(7);
    // The parent dialog must take background presses again once the child is gone.
    if (dialogMoosx) Until::checkShowDialogChild = false;
}

void MouseDownCloseDialog::btnYesExitClick() {
    // Recorded before the scene change, and only if the player leaves while the tutorial is
    // running.
    if (tutorialRunning()) PlayerPrefsController::instance->setThoatHD(1);
    engine().loadScene("Thank");
}

void MouseDownCloseDialog::onEnable() {
    if (tutorialRunning() && GameManagerControll::instance) GameManagerControll::instance->destroyHand();
}

}  // namespace game
