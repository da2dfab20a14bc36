/*
 * Routes the dialog's two button names to the map's dialog functions, and returns false for a name
 * it does not know.
 */
#include "game/map/DialogVatpham.h"

#include "game/map/GameManagerMap.h"

namespace game {

bool DialogVatpham::onButton(std::string_view handler, int) {
    if (handler == "btnYesDialogVatpham")
        btnYesDialogVatpham(&gameObject());
    else if (handler == "btnCloseDialogVatpham")
        btnCloseDialogVatpham(&gameObject());
    else
        return false;
    return true;
}

}  // namespace game
