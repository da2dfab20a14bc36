/*
 * Decides at each start of the cycle between a gift that is already waiting and a countdown to the
 * next sending. chayKhicau() reads the saved flag and sending time, leaves the remaining seconds
 * in the hub's timeClock and hands over to chayPtGieng(), which calls sinhKhicau() when they are
 * used up. The balloon calls chayKhicau() again as it leaves, and that starts the next round.
 */
#include "game/rewards/GameManagerKhicau.h"

#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/rewards/KhicauRules.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/RewardPrefs.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

void cloneBalloonAt(GameManagerControll& gm, int point) {
    const platform::GameObject* templ = gm.objKhicau.get();
    const platform::GameObject* at = point >= 0 && point < static_cast<int>(gm.tfKhicau.size())
                                         ? gm.tfKhicau[static_cast<std::size_t>(point)].get()
                                         : nullptr;
    // A missing template or an index outside the path is logged and no balloon appears; the index
    // is tested before it is used.
    if (!templ || !at) {
        gm.engine().log("balloon: no balloon template or no path point " + std::to_string(point));
        return;
    }
    const platform::Vec3 p = at->position();
    gm.scene().instantiate(*templ, {p.x, p.y, 0});
}

}  // namespace

void showWaitingKhicau(GameManagerControll& gm) { cloneBalloonAt(gm, 0); }

void chayKhicau() {
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs) return;
    if (getChonhanKC(*prefs)) {
        showWaitingKhicau(*gm);
        return;
    }
    gm->timeStart = getTimeStarKhicau(*prefs);
    const int now = Until::timeNow();
    gm->timeDachay = now - gm->timeStart;
    gm->timeClock = khicauCountdown(now, gm->timeStart, gm->timeDelayKhicau);
    gm->startRoutine(chayPtGieng(*gm));
}

// Ends after one sending: from timeClock 2 it waits twice to reach 0, sends, waits once more and
// breaks. At 0 or less it sends before any wait.
platform::Routine chayPtGieng(GameManagerControll& gm) {
    while (true) {
        if (gm.timeClock <= 0) sinhKhicau();
        co_await platform::WaitSeconds{kCountdownStepSeconds};
        if (gm.timeClock <= 0) break;
        --gm.timeClock;
    }
}

void sinhKhicau() {
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs) return;
    setTimeStartKhicau(*prefs, Until::timeNow());
    // The entry point stays in the hub's rdvt, where the balloon later looks it up so as not to
    // leave by the same point.
    gm->rdvt = drawEdgePoint(gm->engine().random(), static_cast<int>(gm->tfKhicau.size()));
    cloneBalloonAt(*gm, gm->rdvt);
}

}  // namespace game
