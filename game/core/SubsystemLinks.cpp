/*
 * Holds the one shared link table, built on the first call.
 */
#include "game/core/SubsystemLinks.h"

namespace game {

SubsystemLinks& links() {
    static SubsystemLinks l;
    return l;
}

}  // namespace game
