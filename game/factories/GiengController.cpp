/*
 * Runs the well as a countdown whose start time is saved under its grid cell, so progress is
 * worked out from the clock after a reload. ptGieng reads the start and launches chayPtGieng,
 * which lowers timeClock second by second and at zero marks the well ready and places the marker.
 * A tap then goes through thuhoach to delayRandomItem, which pays out, saves a new start and
 * returns to ptGieng. Before the countdown is relaunched, tick_ has to be stopped, or two routines
 * would lower timeClock together.
 */
#include "game/factories/GiengController.h"

#include "game/core/CountdownRules.h"
#include "game/core/DialogKcConfirm.h"
#include "game/core/GameManagerControll.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/Until.h"
#include "game/factories/FactoryParts.h"
#include "game/factories/FactoryRules.h"
#include "game/factories/MouseDownObjThuhoachNhamay.h"
#include "game/factories/SPChothuhoach.h"
#include "game/state/GameContent.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/WellPrefs.h"
#include "platform/device/Random.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

constexpr int kCollectEffect = 1;

PlayerPrefsController* prefsOrNull() { return PlayerPrefsController::instance; }
const ContentConfig& config() { return gameContent().config; }

}  // namespace

void GiengController::fields(platform::FieldVisitor& v) {
    v.field("idgieng", idgieng);
    v.field("idSp", idSp);
    v.field("levelUnlock", levelUnlock_);
    v.field("trangthai", trangthai);
    v.field("timeDachay", timeDachay);
    v.field("timeClock", timeClock);
    v.field("timeStart", timeStart);
    v.object("objChothuhoach", objChothuhoach);
    v.field("checkThuhoach", checkThuhoach);
}

int GiengController::duration() const { return catalogItem(idSp).timept; }

void GiengController::start() {
    const auto* placement = gameObject().getComponent<Placement>();
    if (placement && placement->isNewPurchase()) {
        // Not on a cell yet: it runs from now, and the start is saved under the cell it is
        // confirmed on.
        unplaced_ = true;
        timeStart = Until::timeNow();
        timeClock = duration();
        tick_ = startRoutine(chayPtGieng());
        return;
    }
    ptGieng();
}

void GiengController::confirmOnCell(int fromCell, int toCell, bool newPurchase) {
    PlayerPrefsController* prefs = prefsOrNull();
    idgieng = toCell;
    if (!prefs) return;
    // unplaced_ keeps the time run since the purchase: a well bought at 1000 and confirmed at 1020
    // saves 1000 as its start, not 1020.
    if (newPurchase || unplaced_) {
        setTimeStarGieng(*prefs, config(), toCell, unplaced_ ? timeStart : Until::timeNow());
        unplaced_ = false;
        return;
    }
    changePosition(fromCell, toCell);
}

void GiengController::changePosition(int idluoicu, int idluoimoi) {
    PlayerPrefsController* prefs = prefsOrNull();
    // A well confirmed where it stood keeps its timer; copying and then clearing would lose it.
    if (!prefs || idluoicu == idluoimoi || idluoicu < 0) return;
    // The old cell is read before it is cleared, and clearing it keeps the moved timer from
    // staying behind under a cell the well has left.
    setTimeStarGieng(*prefs, config(), idluoimoi, getTimeStarGieng(*prefs, config(), idluoicu));
    setTimeStarGieng(*prefs, config(), idluoicu, 0);
}

void GiengController::ptGieng() {
    PlayerPrefsController* prefs = prefsOrNull();
    if (!prefs) return;
    const int now = Until::timeNow();
    timeStart = getTimeStarGieng(*prefs, config(), idgieng);
    timeDachay = now - timeStart;
    timeClock = productionRemaining(duration(), timeStart, now);
    if (timeDachay < 0) {
        // The clock went back: the well restarts from now rather than waiting past its time.
        timeStart = now;
        timeDachay = 0;
        setTimeStarGieng(*prefs, config(), idgieng, now);
    }
    stopRoutine(tick_);
    tick_ = startRoutine(chayPtGieng());
}

platform::Routine GiengController::chayPtGieng() {
    while (true) {
        // Reached with zero either after counting down or at once, when the time ran out before
        // the routine began.
        if (timeClock <= 0) {
            checkThuhoach = true;
            trangthai = "thuhoach";
            sinhObjChothuhoach();
        } else {
            trangthai = "phattrien";
        }
        co_await platform::WaitSeconds{kTickSeconds};
        // With 1 left, the wait brings the clock to 0 and the loop runs once more to mark the well
        // ready. With 0 left, that has been done and the routine ends.
        if (timeClock < 1) co_return;
        --timeClock;
    }
}

void GiengController::sinhObjChothuhoach() {
    // objchothuhoach is the marker on show and objChothuhoach its template; the names differ in
    // one capital. The old marker goes first, so repeated calls do not stack markers.
    if (platform::GameObject* old = objchothuhoach.get()) scene().destroy(old);
    objchothuhoach = nullptr;
    const platform::GameObject* templ = objChothuhoach.get();
    if (!templ) return;
    const platform::Vec3 p = gameObject().position();
    platform::GameObject* marker = scene().instantiate(*templ, {p.x, p.y - kMarkerDrop, 0}, &gameObject());
    objchothuhoach = marker;
    // The template cannot know which well it is placed on, so the handler two levels down gets
    // this well, and the marker itself gets the product and the tag.
    if (auto* h = partComponent<MouseDownObjThuhoachNhamay>(partAt(partAt(marker, 0), 0)))
        h->giengController = this;
    if (auto* sp = partComponent<SPChothuhoach>(marker)) {
        sp->idSpgieng = idSp;
        sp->tagNhamay = gameObject().tag();
        sp->checkGieng = true;
    }
}

void GiengController::onMouseDown() { tap_.press(scene()); }

void GiengController::onMouseUp() {
    if (tap_.release(scene())) tap();
}

void GiengController::tap() {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    gm->giengController = this;
    if (trangthai == "phattrien") {
        gm->nameConvat = Until::localized("Giếng nước", "Wells");
        gm->showCanvasTime(&gameObject(), timeClock, true);
    } else if (trangthai == "thuhoach" && checkThuhoach) {
        thuhoach();
    }
}

void GiengController::thuhoach() {
    // Guards against collecting twice: trangthai stays "thuhoach" until the countdown restarts, so
    // this flag, cleared below and set again at zero, is what turns away further taps in between.
    if (!checkThuhoach) return;
    if (platform::GameObject* old = objchothuhoach.get()) scene().destroy(old);
    objchothuhoach = nullptr;
    checkThuhoach = false;
    // The countdown may still be in the last wait that follows marking the well ready.
    stopRoutine(tick_);
    // This routine is not stored in tick_, because it ends in ptGieng, which stops whatever tick_
    // holds.
    startRoutine(delayRandomItem());
}

// Without a game manager or prefs nothing is shown and nothing is added, so the effect does not
// appear without the cans.
void GiengController::collectDraw() {
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = prefsOrNull();
    if (!gm || !prefs) return;
    gm->playEff(kCollectEffect, gameObject().position());
    callLink(links().sinhObjThuhoach, &gameObject(), idSp, std::string("nhamay"));
    prefs->addKho(idSp, kCansPerDraw);
}

platform::Routine GiengController::delayRandomItem() {
    collectDraw();
    // The timer restarts in the frame the cans are counted, so an end of the app now can
    // neither collect the same cans twice nor lose the next round.
    if (PlayerPrefsController* prefs = prefsOrNull())
        setTimeStarGieng(*prefs, config(), idgieng, Until::timeNow());
    co_await platform::WaitSeconds{kSecondDrawSeconds};
    // The second draw adds kCansPerDraw again, so a round yields 2 or 4 cans.
    if (engine().random().range(1, 3) == 2) collectDraw();
    co_await platform::WaitSeconds{kRestartSeconds};
    // The new start was saved before the two waits, so the countdown resumes about 1.5 seconds
    // into the next round.
    ptGieng();
}

int GiengController::getKcpt() const {
    return finishPrice(static_cast<float>(duration()), static_cast<float>(timeClock),
                       static_cast<float>(catalogItem(idSp).kcpt));
}

void GiengController::buyKcpt() {
    PlayerPrefsController* prefs = prefsOrNull();
    GameManagerControll* gm = GameManagerControll::instance;
    // Nothing changes unless payToFinish returns true; it also receives this method, so that the
    // purchase can be run again.
    if (!prefs || !gm ||
        !DialogKcConfirm::payToFinish(getKcpt(), gameObject().position().xy(), false, this,
                                      &GiengController::buyKcpt))
        return;
    gm->loadUIMain();
    // The saved start is cleared together with the clock, so a reload does not bring back the wait
    // that was paid off.
    setTimeStarGieng(*prefs, config(), idgieng, 0);
    timeClock = 0;
    stopRoutine(tick_);
    // With the clock at 0, the relaunched routine marks the well ready and places the marker on
    // its first pass.
    tick_ = startRoutine(chayPtGieng());
}

void GiengController::speedTime() {
    timeClock = useGrowthPill(timeClock);
    // The cut is saved with the pill it cost, so it outlives a restart.
    if (PlayerPrefsController* prefs = prefsOrNull()) {
        // Works the start back from the time left: with a duration of 600 and 200 left, it is set
        // 400 seconds before now.
        timeStart = Until::timeNow() - (duration() - timeClock);
        setTimeStarGieng(*prefs, config(), idgieng, timeStart);
    }
    stopRoutine(tick_);
    tick_ = startRoutine(chayPtGieng());
}

}  // namespace game
