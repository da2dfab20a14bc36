/*
 * Forwards the dialog's two handler names to the purchase functions; an unknown name does nothing
 * and returns false.
 */
#include "game/crops/DialogMokhoaOdat.h"

#include "game/crops/GameManagerOdatKhoa.h"

namespace game {

bool DialogMokhoaOdat::onButton(std::string_view handler, int) {
    if (handler == "btnYesMoOdatClick")
        btnYesMoOdatClick();
    else if (handler == "btnNoMoodatClick")
        btnNoMoodatClick(&gameObject());
    else
        return false;
    return true;
}

}  // namespace game
