/*
 * Claims only the confirm button's handler name; returning false leaves other names unhandled.
 */
#include "game/factories/DialogThemOsx.h"

#include "game/factories/GameManagerNhamay.h"

namespace game {

bool DialogThemOsx::onButton(std::string_view handler, int) {
    if (handler != "btnYesMothemOsxClick") return false;
    btnYesMothemOsxClick();
    return true;
}

}  // namespace game
