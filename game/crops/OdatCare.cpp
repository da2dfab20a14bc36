// A plot's care: the water-and-wither cycle of fruit trees, the shovel, and finishing a growth
// early with diamonds or a growth pill.
#include <string>

#include "game/core/CountdownRules.h"
#include "game/core/DialogKcConfirm.h"
#include "game/core/ElapsedTime.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/crops/GameManagerOdat.h"
#include "game/crops/GrowthRules.h"
#include "game/crops/MouseDownThuhoach.h"
#include "game/crops/OdatControll.h"
#include "game/crops/SceneParts.h"
#include "game/state/ObjectTags.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/PlotPrefs.h"
#include "platform/scene/Engine.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

constexpr float kTickSeconds = 1;
constexpr int kRemovedEffect = 1;

PlayerPrefsController* prefsOrNull() { return PlayerPrefsController::instance; }
GameManagerControll* managerOrNull() { return GameManagerControll::instance; }

}  // namespace

// --- markers over a tree --------------------------------------------------------------------

void OdatControll::destroyMarker() {
    if (platform::GameObject* marker = tuoinuoc.get()) scene().destroy(marker);
    tuoinuoc.reset();
}

platform::GameObject* OdatControll::showMarker(const platform::Ref<platform::GameObject>& templ) {
    destroyMarker();
    const platform::GameObject* t = templ.get();
    if (!t) return nullptr;
    platform::GameObject* marker = scene().instantiate(*t, gameObject().position(), &gameObject());
    tuoinuoc = marker;
    // The marker's tap target answers for the plot.
    if (platform::GameObject* target = childAt(childAt(marker, 0), 0))
        if (auto* tap = target->getComponent<MouseDownThuhoach>()) tap->odatControll = this;
    return marker;
}

void OdatControll::sinhObjTuoinuoc() { showMarker(objChotuoinuoc); }

void OdatControll::sinhObjXeng() { showMarker(objXeng); }

void OdatControll::destroyCanvastuoinuoc() { startRoutine(delayDestroyCanvastuoinuoc()); }

platform::Routine OdatControll::delayDestroyCanvastuoinuoc() {
    destroyMarker();
    co_await platform::WaitSeconds{kMarkerPauseSeconds};
    const PlayerPrefsController* prefs = prefsOrNull();
    if (prefs && getTuoinuocCayll(*prefs, loodat, idOdat) && !tuoinuoc) sinhObjTuoinuoc();
}

// --- watering ---------------------------------------------------------------------------------

void OdatControll::chotuoinuoc() {
    startRoutine(delayDestroyCanvastuoinuoc());
    _sinhCanvasTuoinuoc(&gameObject());
}

platform::Routine OdatControll::delayVachamtuoicay() {
    vachamtuoicay = true;
    co_await platform::WaitSeconds{kWateringCooldownSeconds};
    vachamtuoicay = false;
}

void OdatControll::tuoinuocphattrien() {
    PlayerPrefsController* prefs = prefsOrNull();
    GameManagerControll* gm = managerOrNull();
    if (!prefs || !gm) return;
    const int can = gm->idBinhtuoinuoc;
    if (prefs->getVpKho(can) > 0 && ttodat != plot_state::kCayheo) {
        destroyMarker();
        ttodat = plot_state::kCaypt;
        chayheo = false;
        dropEffect(crop(can).iconMake);
        setTimeStartCay(*prefs, loodat, idOdat, wateredStart(Until::timeNow(), crop(idCay).timept));
        setTuoinuocCayll(*prefs, loodat, idOdat, 0);
        caypt(idCay);
        prefs->removeVpKho(can, 1);
        return;
    }
    sinhObjTuoinuoc();
    gm->showObjText(gameObject().position().xy(),
                    Until::localized("Không đủ nước tưới cây", "Not enough water to water plants"), false);
}

// --- withering --------------------------------------------------------------------------------

void OdatControll::chayCayheo() {
    chayheo = true;
    PlayerPrefsController* prefs = prefsOrNull();
    timeStartHeo = prefs ? getTimeStartHeo(*prefs, loodat, idOdat) : 0;
    const int now = Until::timeNow();
    // A clock that fell back restarts the wait from now, and the next start reads it so.
    if (clockFellBack(timeStartHeo, now)) {
        timeStartHeo = now;
        if (prefs) setTimeStartHeo(*prefs, loodat, idOdat, now);
    }
    timeDachayHeo = now - timeStartHeo;
    timeClockHeo = witherRemaining(crop(idCay).timept, timeStartHeo, now);
    // One wither countdown per tree: an old one still waiting would count the seconds twice.
    stopRoutine(wither_);
    wither_ = startRoutine(chaycayheo());
}

platform::Routine OdatControll::chaycayheo() {
    while (true) {
        const std::string shown = anhCay ? anhCay->sprite : std::string();
        if (timeClockHeo <= 0 && shown != caytrong.stage(kWitheredStage)) {
            ttodat = plot_state::kCayheo;
            if (PlayerPrefsController* prefs = prefsOrNull()) setCayheo(*prefs, loodat, idOdat, 1);
            sinhObjXeng();
            showStage(kWitheredStage);
        }
        if (timeClockHeo > 0 && shown != caytrong.stage(kWaitingStage)) showStage(kWaitingStage);
        co_await platform::WaitSeconds{kTickSeconds};
        if (timeClockHeo < 1 || !chayheo) break;
        --timeClockHeo;
    }
}

// --- the shovel -------------------------------------------------------------------------------

void OdatControll::clearTreeKeys(PlayerPrefsController& prefs) {
    if (!isTree()) return;
    setTuoinuocCayll(prefs, loodat, idOdat, 0);
    setCayllLon(prefs, loodat, idOdat, 0);
    setTimeStartHeo(prefs, loodat, idOdat, 0);
    setCayheo(prefs, loodat, idOdat, 0);
}

void OdatControll::xoaCayll() {
    PlayerPrefsController* prefs = prefsOrNull();
    if (!prefs) return;
    destroyMarker();
    // The plot is saved empty and its tree state cleared in the same frame: leaving during the
    // digging must not hand the withering to the next tree planted here.
    setTimeStartCay(*prefs, loodat, idOdat, 0);
    removeCayOdat(*prefs, loodat, idOdat);
    clearTreeKeys(*prefs);
    startRoutine(delayXoacayll());
}

platform::Routine OdatControll::delayXoacayll() {
    if (const platform::GameObject* templ = animXengxuc.get()) {
        platform::GameObject* dig = scene().instantiate(*templ, gameObject().position(), &gameObject());
        scene().destroy(dig, kDigAnimationSeconds);
    }
    co_await platform::WaitSeconds{kDigSeconds};
    GameManagerControll* gm = managerOrNull();
    if (gm) gm->playEff(kRemovedEffect, gameObject().position());
    timeClockHeo = -1;
    destroyMarker();
    if (gm) gm->destroyHand();
    destroyCaytrong();
}

// --- finishing early ----------------------------------------------------------------------------

int OdatControll::getKcpt() {
    return finishPrice(static_cast<float>(timeCay), static_cast<float>(timeClock),
                       static_cast<float>(crop(idCay).kcpt));
}

void OdatControll::buyKcpt() {
    // The panel outlives the growth by a few seconds: a crop that ripened or was harvested since
    // is not paid for again.
    if (ttodat != plot_state::kCaypt) return;
    PlayerPrefsController* prefs = prefsOrNull();
    if (!prefs || !DialogKcConfirm::payToFinish(getKcpt(), gameObject().position().xy(), false, this,
                                                &OdatControll::buyKcpt))
        return;
    setTimeStartCay(*prefs, loodat, idOdat, 0);
    timeClock = 0;
    stopRoutine(growth_);
    growth_ = startRoutine(chayCaypt(idCay));
}

void OdatControll::speedTime() {
    if (!takesGrowthPill()) return;
    timeClock = useGrowthPill(timeClock);
    // The cut is saved as a later start, so that a restart keeps it.
    if (PlayerPrefsController* prefs = prefsOrNull())
        setTimeStartCay(*prefs, loodat, idOdat, Until::timeNow() - (timeCay - timeClock));
    stopRoutine(growth_);
    growth_ = startRoutine(chayCaypt(idCay));
}

}  // namespace game
