/*
 * Maps three handler names to the click functions; another name returns false, and the integer
 * argument is not used.
 */
#include "game/placing/MoveButtons.h"

#include "game/placing/GameManagerPlacing.h"

namespace game {

bool MoveButtons::onButton(std::string_view handler, int) {
    if (handler == "btnTickClick")
        btnTickClick();
    else if (handler == "btnRotationClick")
        btnRotationClick();
    else if (handler == "btnRemoveClick")
        btnRemoveClick();
    else
        return false;
    return true;
}

}  // namespace game
