/*
 * Keeps the single tutorial link table, created on first use.
 */
#include "game/core/TutorialLinks.h"

namespace game {

TutorialLinks& tutorialLinks() {
    static TutorialLinks links;
    return links;
}

}  // namespace game
