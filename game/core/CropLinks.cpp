/*
 * Holds the single CropLinks object, built on the first call.
 */
#include "game/core/CropLinks.h"

namespace game {

CropLinks& cropLinks() {
    static CropLinks l;
    return l;
}

}  // namespace game
