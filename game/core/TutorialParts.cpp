/*
 * Copies the authored tutorial references into the two singletons at awake, filling gaps only.
 */
#include "game/core/TutorialParts.h"

#include "game/core/GameManagerControll.h"
#include "game/core/Huongdan.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

template <class T>
void giveIfEmpty(T& to, const T& from) {
    if (!to) to = from;
}

// Chosen for lists: one with any entry, even an empty reference, is kept whole rather than merged.
template <class T>
void giveIfEmpty(std::vector<T>& to, const std::vector<T>& from) {
    if (to.empty()) to = from;
}

}  // namespace

void TutorialParts::awake() {
    GameManagerControll* gm = GameManagerControll::instance;
    Huongdan* tutorial = Huongdan::instance;
    // Both receivers must already have set their instance; otherwise neither gets anything.
    if (!gm || !tutorial) {
        engine().log(
            "TutorialParts: the scene has no game manager or no Huongdan; the tutorial shows nothing");
        return;
    }
    giveIfEmpty(gm->handHd, handHd);
    giveIfEmpty(gm->objHandMap, objHandMap);
    giveIfEmpty(gm->dialogNVHD, dialogNVHD);
    giveIfEmpty(tutorial->handUi, handUi);
}

}  // namespace game
