/*
 * Copies shared flags into this component's own fields on each update, in one direction only.
 */
#include "game/core/CheckCacBien.h"

#include "game/core/Until.h"
#include "platform/camera/TouchCameraController.h"

namespace game {

void CheckCacBien::update() {
    checkShowPanel = Until::showPanel;
    checkDichuyen = Until::moveObj;
    checkCamFollow = platform::TouchCameraController::checkCamFollow;
}

}  // namespace game
