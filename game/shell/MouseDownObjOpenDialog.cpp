/*
 * Turns a press and release on a building into a tap and opens the dialog whose number the
 * component carries.
 */
#include "game/shell/MouseDownObjOpenDialog.h"

#include "game/core/DialogRules.h"
#include "game/core/GameManagerControll.h"
#include "game/core/SubsystemLinks.h"

namespace game {

void MouseDownObjOpenDialog::onMouseDown() { tap.press(scene()); }

void MouseDownObjOpenDialog::onMouseUp() {
    GameManagerControll* gm = GameManagerControll::instance;
    // The release is evaluated first, so the tap rule sees it even when there is no manager.
    if (!tap.release(scene()) || !gm) return;
    if (!tutorialRunning()) {
        // The tutorial branch below shows the board without this reload.
        if (idDialog == kOrderBoard) callLink(links().loadOrderBoard);
        gm->_showDialog(idDialog);
    } else if (tutorialStep() == 2 && idDialog == kOrderBoard) {
        gm->_showDialog(idDialog);
    }
}

}  // namespace game
