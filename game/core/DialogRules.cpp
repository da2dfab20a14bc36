/*
 * Reads the tutorial state from the saved profile and closes dialogs by one of two routes. With a
 * game manager the closing is handed to it; otherwise closeWithoutHub runs as a routine on the
 * owner.
 */
#include "game/core/DialogRules.h"

#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/anim/Animator.h"
#include "platform/camera/TouchCameraController.h"

namespace game {

namespace {

// The dialog is held as a Ref and looked up again after the wait, since it may be destroyed in
// between; the panel flag is set even then.
platform::Routine closeWithoutHub(platform::Ref<platform::GameObject> dialog, bool showPanel) {
    if (platform::GameObject* o = dialog.get())
        if (auto* anim = o->getComponent<platform::Animator>()) anim->setTrigger("close");
    platform::TouchCameraController::checkCamFollow = false;
    co_await platform::WaitSeconds{GameManagerControll::kCloseSeconds};
    Until::showPanel = showPanel;
    if (platform::GameObject* o = dialog.get()) o->setActive(false);
}

}  // namespace

bool tutorialRunning() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    return prefs && prefs->checkHuongdan();
}

// Gives step 0 where there is no profile.
int tutorialStep() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    return prefs ? prefs->getBuocHuongdan() : 0;
}

void closeDialogLater(platform::Component& owner, platform::GameObject* dialog, bool showPanel) {
    if (GameManagerControll* gm = GameManagerControll::instance) {
        gm->delayCloseDialog(dialog, showPanel);
        return;
    }
    owner.startRoutine(closeWithoutHub(dialog, showPanel));
}

}  // namespace game
