// A plot's life: restore at start, planting, the growth countdown and the harvest.
#include "game/crops/OdatControll.h"

#include <cassert>

#include "game/core/CropLinks.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/crops/GameManagerOdat.h"
#include "game/crops/GrowthRules.h"
#include "game/crops/SceneParts.h"
#include "game/state/ObjectTags.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/PlotPrefs.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioDevice.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/Engine.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

constexpr float kTickSeconds = 1;
constexpr int kRipeEffect = 0, kHarvestEffect = 1;
constexpr int kTutorialCrop = 0;
constexpr int kTutorialPlots = 3;  // plots 0 to 2
constexpr int kTutorialChatAtPlot = 3;

PlayerPrefsController* prefsOrNull() { return PlayerPrefsController::instance; }
GameManagerControll* managerOrNull() { return GameManagerControll::instance; }

}  // namespace

OdatControll* plotOf(platform::Collider2D& collider) {
    for (platform::GameObject* o = &collider.gameObject(); o; o = o->parent())
        if (auto* p = o->getComponent<OdatControll>()) return p;
    return nullptr;
}

void OdatControll::fields(platform::FieldVisitor& v) {
    v.field("idOdat", idOdat);
    v.object("objHatroi", objHatroi);
    v.object("objChotuoinuoc", objChotuoinuoc);
    v.object("objXeng", objXeng);
    v.object("animXengxuc", animXengxuc);
    v.ref("boxClick", boxClick);
    v.field("loodat", loodat);
    v.field("ttodat", ttodat);
    v.field("idCay", idCay);
    v.field("kcpt", kcpt);
    v.field("audio", audio);
    v.field("mouseTime", tap_.mouseTime);
    v.field("vitricu", tap_.vitricu);
    v.field("checkShowShopcaytrong", checkShowShopcaytrong);
    v.field("timeDachay", timeDachay);
    v.field("timeClock", timeClock);
    v.field("timeStart", timeStart);
    v.field("timeDachayHeo", timeDachayHeo);
    v.field("timeClockHeo", timeClockHeo);
    v.field("timeStartHeo", timeStartHeo);
    v.field("timeCay", timeCay);
    v.field("chayheo", chayheo);
    v.field("vachamtuoicay", vachamtuoicay);
}

bool OdatControll::isTree() const { return gameObject().tag() == object_tag::kOdat3; }

const NongSan& OdatControll::crop(int id) const {
    const GameManagerControll* gm = managerOrNull();
    static const NongSan none;
    return gm && gm->dataNongSan ? gm->dataNongSan->at(id) : none;
}

void OdatControll::start() {
    animOdat = gameObject().getComponent<platform::Animator>();
    if (platform::GameObject* picture = childAt(&gameObject(), 0))
        anhCay = picture->getComponent<platform::SpriteRenderer>();
    loadCay();
    delayCheckHuongdan();
    if (!isTree()) setBoxClick(false);
}

void OdatControll::showStage(int stage) {
    shownStage_ = stage;
    if (platform::SpriteRenderer* s = anhCay.get()) s->sprite = caytrong.stage(stage);
}

void OdatControll::setPlanted() {
    if (platform::Animator* a = animOdat.get()) a->setBool("trongcay", true);
}

void OdatControll::setBoxClick(bool on) {
    if (platform::BoxCollider2D* box = boxClick.get()) box->setEnabled(on);
}

void OdatControll::dropEffect(const std::string& icon) {
    const platform::GameObject* templ = objHatroi.get();
    if (!templ) return;
    platform::GameObject* drop = scene().instantiate(*templ, gameObject().position());
    setIcon(childAt(drop, 0), icon);
    scene().destroy(drop, kDropSeconds);
}

void OdatControll::loadCay() {
    PlayerPrefsController* prefs = prefsOrNull();
    if (!prefs || !checkCayTrenodat(*prefs, loodat, idOdat)) return;
    // A save naming no crop (reported by the read) leaves the plot empty.
    const int saved = getIdcay(*prefs, loodat, idOdat);
    if (saved == kNoCrop || !crop(saved).caytrong) return;
    idCay = saved;
    caytrong = *crop(idCay).caytrong;
    if (isTree()) {
        showStage(getCayllLon(*prefs, loodat, idOdat) ? kWaitingStage : 1);
        setPlanted();
        if (getTuoinuocCayll(*prefs, loodat, idOdat)) {
            ttodat = plot_state::kTuoinuoc;
            chayCayheo();
            if (ttodat != plot_state::kCayheo) sinhObjTuoinuoc();
            return;
        }
    } else {
        showStage(1);
        setPlanted();
    }
    caypt(idCay);
}

void OdatControll::trongcay(int id) {
    if (ttodat != plot_state::kNull) return;
    PlayerPrefsController* prefs = prefsOrNull();
    GameManagerControll* gm = managerOrNull();
    if (!prefs || !gm) return;
    const NongSan& seed = crop(id);
    assert(seed.caytrong && "only crops are planted");
    if (!seed.caytrong) return;
    if (prefs->getCoin() < seed.giamua) {
        // A seed dragged over plots asks on every physics step: one text at a time says it.
        if (shortageShownBy_) return;
        shortageShownBy_ = this;
        invokeLater(GameManagerControll::kTextSeconds, [this] {
            if (shortageShownBy_ == this) shortageShownBy_.reset();
        });
        gm->showObjText(gameObject().position().xy(), Until::localized("Không đủ vàng", "Not enough gold"),
                        false);
        return;
    }
    idCay = id;
    caytrong = *seed.caytrong;
    playAudio();
    dropEffect(seed.iconMake);
    showStage(1);
    setPlanted();
    clearTreeKeys(*prefs);  // a tree starts fresh whatever an earlier one left
    saveCayOdat(*prefs, loodat, idOdat, idCay);
    prefs->exceptCoin(seed.giamua);
    gm->loadUIMain();
    caypt(id);
}

void OdatControll::caypt(int id) {
    setBoxClick(isTree());
    timeCay = crop(id).timept;
    ttodat = plot_state::kCaypt;
    const PlayerPrefsController* prefs = prefsOrNull();
    timeStart = prefs ? getTimeStarCay(*prefs, loodat, idOdat) : 0;
    const int now = Until::timeNow();
    timeDachay = now - timeStart;
    timeClock = growthRemaining(timeCay, timeStart, now);
    // One countdown per plot: a second one would count the same seconds twice.
    stopRoutine(growth_);
    growth_ = startRoutine(chayCaypt(id));
}

platform::Routine OdatControll::chayCaypt(int) {
    while (true) {
        GameManagerControll* gm = managerOrNull();
        if (timeClock <= 0) {
            const int ripe = ripeStage(isTree());
            if (!anhCay || anhCay->sprite != caytrong.stage(ripe)) showStage(ripe);
            if (gm) gm->playEff(kRipeEffect, gameObject().position());
            ttodat = plot_state::kThuhoach;
            setBoxClick(true);
        } else {
            const PlayerPrefsController* prefs = prefsOrNull();
            const bool grown = isTree() && prefs && getCayllLon(*prefs, loodat, idOdat);
            const int stage = growingStage(isTree(), grown, timeCay, timeClock);
            if (!anhCay || anhCay->sprite != caytrong.stage(stage)) {
                showStage(stage);
                if (gm) gm->playEff(kRipeEffect, gameObject().position());
            }
        }
        co_await platform::WaitSeconds{kTickSeconds};
        if (timeClock < 1) break;
        --timeClock;
    }
}

void OdatControll::thuhoach() {
    PlayerPrefsController* prefs = prefsOrNull();
    GameManagerControll* gm = managerOrNull();
    if (!prefs || !gm) return;
    if (isTree()) {
        setBoxClick(true);
        ttodat = plot_state::kTuoinuoc;
        startRoutine(delayDestroyCanvastuoinuoc());
        showStage(kWaitingStage);
        setPlanted();
        setTimeStartCay(*prefs, loodat, idOdat, 0);
        setTuoinuocCayll(*prefs, loodat, idOdat, 1);
        setCayllLon(*prefs, loodat, idOdat, 1);
        prefs->addKho(idCay, 1);
        setTimeStartHeo(*prefs, loodat, idOdat, Until::timeNow());
        chayCayheo();
    } else {
        destroyCaytrong();
        setBoxClick(false);
        setTimeStartCay(*prefs, loodat, idOdat, 0);
        removeCayOdat(*prefs, loodat, idOdat);
    }
    gm->playEff(kHarvestEffect, gameObject().position());
    _sinhObjThuhoach(&gameObject(), 0, "caytrong");
    prefs->addKho(idCay, 1);
}

void OdatControll::destroyCaytrong() {
    // An empty plot neither grows nor withers: a countdown left running would ripen a crop that
    // is not there.
    stopRoutine(growth_);
    stopRoutine(wither_);
    growth_ = {};
    wither_ = {};
    shownStage_ = 0;
    if (platform::SpriteRenderer* s = anhCay.get()) s->sprite.clear();
    ttodat = plot_state::kNull;
}

void OdatControll::playAudio() {
    platform::AudioDevice* device = engine().audio();
    const PlayerPrefsController* prefs = prefsOrNull();
    if (audio >= 0 && device && prefs) device->playEffect(audio, prefs->getVolume("sound"));
}

void OdatControll::delayCheckHuongdan() { startRoutine(delayHuongdan()); }

platform::Routine OdatControll::delayHuongdan() {
    co_await platform::WaitSeconds{kTutorialSeconds};
    const PlayerPrefsController* prefs = prefsOrNull();
    if (prefs && prefs->checkHuongdan()) huongdan();
}

// The tutorial's first plots always hold ripe wheat, planted for nothing.
void OdatControll::huongdan() {
    if (idOdat < 0 || idOdat >= kTutorialPlots) return;
    PlayerPrefsController* prefs = prefsOrNull();
    GameManagerControll* gm = managerOrNull();
    if (!prefs || !gm) return;
    platform::TouchCameraController::checkCamFollow = true;
    const platform::Vec3 p = gameObject().position();
    if (idOdat == 0 && prefs->getChat() == kTutorialChatAtPlot) {
        if (cropLinks().sinhHand) cropLinks().sinhHand(0, p);
        gm->_camView(p);
    }
    const NongSan& wheat = crop(kTutorialCrop);
    if (!wheat.caytrong) return;
    idCay = kTutorialCrop;
    caytrong = *wheat.caytrong;
    showStage(1);
    setPlanted();
    saveCayOdat(*prefs, loodat, idOdat, kTutorialCrop);
    setTimeStartCay(*prefs, loodat, idOdat, 0);
    caypt(kTutorialCrop);
}

}  // namespace game
