/*
 * Runs a factory from its saved queue and tray; listMake and listthuhoach are working copies
 * refreshed from the preferences. loadListMake() settles products that finished earlier, then
 * ptSanpham() starts or resynchronises the single countdown routine, chayPtSP(). At zero,
 * finishHead() moves the head from queue to tray and the next product starts. Panel widgets are
 * shared between factories of a kind, so production code draws into them only when panelShowsMe()
 * holds. The two thuhoach() methods empty the tray into the warehouse, by single icon or as a
 * whole.
 */
#include "game/factories/NhamayControll.h"

#include <algorithm>

#include "game/core/CountdownRules.h"
#include "game/core/DialogKcConfirm.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Huongdan.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/Until.h"
#include "game/factories/FactoryParts.h"
#include "game/factories/FactoryRules.h"
#include "game/factories/LoadDialogNhamay.h"
#include "game/factories/MouseDownObjThuhoachNhamay.h"
#include "game/factories/SPChothuhoach.h"
#include "game/factories/VachamOsx.h"
#include "game/state/FactoryPrefs.h"
#include "game/state/GameContent.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

constexpr int kCollectEffect = 1;

PlayerPrefsController* prefsOrNull() { return PlayerPrefsController::instance; }
int durationOf(int id) { return catalogItem(id).timept; }

}  // namespace

void NhamayControll::fields(platform::FieldVisitor& v) {
    v.field("idLuoi", idLuoi);
    v.field("levelUnlock", levelUnlock_);
    v.field("idPanelNhamay", idPanelNhamay);
    v.object("objChothuhoach", objChothuhoach);
    v.field("listMake", listMake);
    v.field("listthuhoach", listthuhoach);
    v.field("idSP", idSP);
    v.field("timeSP", timeSP);
    v.field("timeClock", timeClock);
    v.field("timeStart", timeStart);
    v.field("timeDachay", timeDachay);
    v.field("trangthai", trangthai);
    v.field("checkThuhoach", checkThuhoach);
}

// --- placed building

void NhamayControll::restoreOnCell(int cell) {
    // Has to happen before start(), because the queue and tray loaded there are looked up with
    // idLuoi.
    if (const PlayerPrefsController* prefs = prefsOrNull()) idLuoi = getIdNhamayLuoi(*prefs, cell);
}

// Only reads the id stored for this tag and shop entry. Nothing is saved until confirmOnCell(),
// which needs objectNumber_ to build the same key again.
void NhamayControll::beginPurchase(int objectNumber) {
    objectNumber_ = objectNumber;
    if (const PlayerPrefsController* prefs = prefsOrNull())
        idLuoi = getIdNha(*prefs, gameObject().tag() + std::to_string(objectNumber));
}

void NhamayControll::confirmOnCell(int, int toCell, bool newPurchase) {
    PlayerPrefsController* prefs = prefsOrNull();
    if (!prefs) return;
    saveIdNhamayLuoi(*prefs, toCell, idLuoi);
    // Only a purchase touches the id record; moving an existing factory just writes its id under
    // the new cell.
    if (newPurchase) addIdNha(*prefs, gameObject().tag() + std::to_string(objectNumber_));
}

// --- start

void NhamayControll::start() {
    // The panel is bound first because loadListMake() may draw into it. The tray is loaded on its
    // own because loadListMake() returns early on an empty queue, which would leave products from
    // an earlier session without a bubble.
    bindPanel();
    loadItemThuhoach();
    loadListMake();
    const PlayerPrefsController* prefs = prefsOrNull();
    if (prefs && prefs->checkHuongdan() && prefs->getBuocHuongdan() == kTutorialHandStep)
        if (Huongdan* guide = Huongdan::instance) {
            const platform::Vec3 p = gameObject().position();
            guide->sinhHand(kTutorialHand, {p.x, p.y + kTutorialHandLift, p.z});
        }
}

// ptSanpham() starts a timer only while this handle is empty, so a leftover handle would keep
// production from resuming.
void NhamayControll::onDisable() { chaysp_ = {}; }

// Finds the widgets purely by child position: panel child 1 holds the slots, slot 0 is the
// production slot, and slots 1 to 3 become btnLock[0] to btnLock[2]. Reordering children in the
// dialog layout therefore binds the wrong parts. Without a panel the factory still produces, but
// openPanel() refuses to open it.
void NhamayControll::bindPanel() {
    const GameManagerControll* gm = GameManagerControll::instance;
    platform::GameObject* dialog =
        gm && static_cast<int>(gm->dialog.size()) > kDialog ? gm->dialog[kDialog].get() : nullptr;
    panelSX = partAt(partAt(dialog, 0), idPanelNhamay);
    if (!panelSX) {
        engine().log("NhamayControll: the factory dialog has no panel " + std::to_string(idPanelNhamay) +
                     " for \"" + gameObject().tag() + "\"; the factory cannot be opened");
        return;
    }
    platform::GameObject* slots = partAt(panelSX.get(), 1);
    objMake = partAt(slots, 0);
    icon = partComponent<platform::Image>(partAt(objMake.get(), 1));
    btnBuy = partAt(objMake.get(), 2);
    txtDiamod = partComponent<platform::Text>(partAt(btnBuy.get(), 0));
    objTimeLoad = partAt(objMake.get(), 3);
    imgLoad = partComponent<platform::Image>(partAt(objTimeLoad.get(), 0));
    txtTime = partComponent<platform::Text>(partAt(imgLoad ? &imgLoad->gameObject() : nullptr, 0));
    for (int i = 0; i < 3; ++i) btnLock[static_cast<std::size_t>(i)] = partAt(slots, i + 1);
}

// Tests which factory was opened last, not whether the dialog is visible.
bool NhamayControll::panelShowsMe() const { return Until::nhamayControll.get() == this && panelSX; }

// --- production

void NhamayControll::loadListMake() {
    PlayerPrefsController* prefs = prefsOrNull();
    if (!prefs) return;
    const std::string& tag = gameObject().tag();
    listMake = getListMake(*prefs, tag, idLuoi);
    vpDahoanthanh.clear();
    if (listMake.empty()) return;
    const QueueCatchUp caught =
        catchUpQueue(listMake, getTimeStartSP(*prefs, tag, idLuoi), Until::timeNow(), durationOf);
    // Saved before anything is started, since ptSanpham() reads the head's start time back from
    // the preferences.
    setTimeStartSanpham(*prefs, tag, idLuoi, caught.headStart);
    vpDahoanthanh = caught.finished;
    // Each pass takes one head off the saved queue and reads listMake again, so afterwards
    // listMake holds only unfinished products. Iterating caught.finished keeps the loop
    // independent of that shrinking list.
    for (int id : caught.finished) sinhthuhoach(id);
    if (!listMake.empty()) ptSanpham(listMake.front());
    showWaiting();
}

void NhamayControll::sinhthuhoach(int id) {
    checkThuhoach = true;
    trangthai = "thuhoach";
    finishHead(id);
}

// The head is done: onto the tray, out of the queue, the waiting products move up.
void NhamayControll::finishHead(int id) {
    PlayerPrefsController* prefs = prefsOrNull();
    if (!prefs) return;
    const std::string& tag = gameObject().tag();
    // The tray is written and its bubble rebuilt before the queue entry goes.
    setThuhoach(*prefs, tag, idLuoi, id);
    loadItemThuhoach();
    // The saved removal is given the queue length with the head still counted, so the local erase
    // has to come after it.
    removeListMake(*prefs, tag, idLuoi, static_cast<int>(listMake.size()));
    if (!listMake.empty()) listMake.erase(listMake.begin());
    loadNextItemMake();
}

void NhamayControll::showWaiting() {
    const PlayerPrefsController* prefs = prefsOrNull();
    if (!prefs || !panelShowsMe()) return;
    int n = 0;
    // Index 0 is the product being made, so waiting products start at 1. With two bought slots, a
    // queue of 5, 7, 9 puts 7 in slot 0 and 9 in slot 1. n advances only when a slot is filled.
    for (std::size_t k = 1; k < listMake.size() && n < 3; ++k) {
        if (getOsx(*prefs, gameObject().tag(), idLuoi, n) != 1) continue;
        platform::GameObject* slot = btnLock[static_cast<std::size_t>(n)].get();
        platform::GameObject* picture = partAt(slot, 0);
        showPart(picture, true);
        if (auto* img = partComponent<platform::Image>(picture))
            img->sprite = catalogItem(listMake[k]).iconMake;
        // A filled slot stops accepting drops until loadNextItemMake() frees it.
        setSlotOpen(slot, false);
        ++n;
    }
}

void NhamayControll::ptSanpham(int idsp) {
    PlayerPrefsController* prefs = prefsOrNull();
    if (!prefs) return;
    idSP = idsp;
    timeSP = durationOf(idsp);
    if (panelShowsMe()) {
        if (platform::Image* ic = icon.get()) {
            ic->sprite = catalogItem(idsp).iconMake;
            ic->setNativeSize();
        }
        if (platform::Text* t = txtTime.get()) t->text = getFormatTime(timeSP);
        showTimeBtnBuy(true);
    }
    const std::string& tag = gameObject().tag();
    const int now = Until::timeNow();
    timeStart = getTimeStartSP(*prefs, tag, idLuoi);
    timeDachay = now - timeStart;
    timeClock = productionRemaining(timeSP, timeStart, now);
    // A start of 1000 with the clock now at 940 gives -60 seconds elapsed; the start is then saved
    // again as 940 and the elapsed time becomes 0.
    if (timeDachay < 0) {
        // The clock went back: the product restarts from now rather than waiting past its time.
        timeStart = now;
        timeDachay = 0;
        setTimeStartSanpham(*prefs, tag, idLuoi, now);
    }
    // A running timer is kept: it reads timeClock on each pass and picks up the values set above.
    // Starting a second one would count the same product down twice as fast.
    if (!chaysp_) chaysp_ = startRoutine(chayPtSP());
}

// Checks, draws, waits a second, then decrements. From timeClock 2 it draws 2, then 1, and
// finishes on the third pass, two seconds later. A clock already at zero finishes without any
// wait.
platform::Routine NhamayControll::chayPtSP() {
    bool first = true;
    while (true) {
        platform::Animator* anim = gameObject().getComponent<platform::Animator>();
        if (timeClock <= 0) {
            trangthai = "thuhoach";
            if (anim) anim->setBool("run", false);
            checkThuhoach = true;
            // Cleared before ptSanpham() below, which would otherwise see a timer still running
            // and leave the next product without one.
            chaysp_ = {};
            showTimeBtnBuy(false);
            finishHead(idSP);
            PlayerPrefsController* prefs = prefsOrNull();
            // With the queue empty the handle stays clear, which tells checkMake() to start the
            // next product itself.
            if (listMake.empty() || !prefs) co_return;
            // The next product's time begins now; ptSanpham() reads this value, so it must be
            // saved first.
            setTimeStartSanpham(*prefs, gameObject().tag(), idLuoi, Until::timeNow());
            ptSanpham(listMake.front());
            co_return;
        }
        if (first) {
            trangthai = "phattrien";
            if (anim) anim->setBool("run", true);
            first = false;
        }
        if (panelShowsMe())
            if (auto* d = partComponent<LoadDialogNhamay>(panelSX.get())) d->chayDongho();
        co_await platform::WaitSeconds{kTickSeconds};
        // ptSanpham() can rewrite timeClock during the wait, for instance when the panel is
        // opened, so zero is tested again to keep it from going negative.
        if (timeClock > 0) --timeClock;
    }
}

void NhamayControll::loadNextItemMake() {
    engine().log("loadNextItemMake==================>>>>");
    if (const PlayerPrefsController* prefs = prefsOrNull())
        listMake = getListMake(*prefs, gameObject().tag(), idLuoi);
    if (!panelShowsMe()) return;
    const std::size_t n = listMake.size();
    if (n == 0) {
        showTimeBtnBuy(false);
        return;
    }
    // There are only three extra slots, so a length of 4 would make btnLock[n - 1] run past the
    // array.
    if (n >= 4) return;
    // Runs after the head has left. With 7 and 9 remaining, 7 is the new head, slot 0 takes the
    // picture of 9, and slot 1, which showed 9 before, is cleared and opened for drops.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        platform::GameObject* picture = partAt(btnLock[k].get(), 0);
        showPart(picture, true);
        if (auto* img = partComponent<platform::Image>(picture))
            img->sprite = catalogItem(listMake[k + 1]).iconMake;
    }
    platform::GameObject* freed = btnLock[n - 1].get();
    showPart(partAt(freed, 0), false);
    setSlotOpen(freed, true);
}

void NhamayControll::checkMake(const std::string& ic) {
    PlayerPrefsController* prefs = prefsOrNull();
    if (!prefs) return;
    const std::string& tag = gameObject().tag();
    listMake = getListMake(*prefs, tag, idLuoi);
    if (listMake.empty()) return;
    if (!chaysp_) {
        // An idle factory may still have the start time of an earlier product saved; keeping it
        // would count the idle time as production.
        setTimeStartSanpham(*prefs, tag, idLuoi, Until::timeNow());
        ptSanpham(listMake.front());
        return;
    }
    if (!panelShowsMe()) return;
    for (const Object& slot : btnLock) {
        platform::GameObject* picture = partAt(slot.get(), 0);
        // Takes the first slot whose child 1 and picture are both hidden.
        if (!slot || partShown(partAt(slot.get(), 1)) || partShown(picture)) continue;
        showPart(picture, true);
        if (auto* img = partComponent<platform::Image>(picture)) img->sprite = ic;
        return;
    }
}

int NhamayControll::getKcpt() const {
    // Uses the timer's current timeClock, so the price is worked out from the time left at the
    // moment of the call.
    return finishPrice(static_cast<float>(timeSP), static_cast<float>(timeClock),
                       static_cast<float>(catalogItem(idSP).kcpt));
}

void NhamayControll::btnBuyKcpt() {
    PlayerPrefsController* prefs = prefsOrNull();
    GameManagerControll* gm = GameManagerControll::instance;
    // The running timer is checked before payToFinish(), so an idle factory never reaches payment.
    // This method is also handed over as the callback, so every check is repeated if it is called
    // again.
    if (!prefs || !gm || !chaysp_ ||
        !DialogKcConfirm::payToFinish(getKcpt(), Until::centerCamera(), true, this,
                                      &NhamayControll::btnBuyKcpt))
        return;
    setTimeStartSanpham(*prefs, gameObject().tag(), idLuoi, 0);
    timeClock = 0;
    gm->loadUIMain();
    // The old routine may be asleep in its one-second wait; a new one tests timeClock before
    // waiting.
    stopRoutine(chaysp_);
    chaysp_ = {};
    chaysp_ = startRoutine(chayPtSP());
    loadListMake();
}

void NhamayControll::showTimeBtnBuy(bool check) {
    if (!panelShowsMe()) return;
    showPart(icon ? &icon->gameObject() : nullptr, check);
    showPart(objTimeLoad.get(), check);
    showPart(btnBuy.get(), check);
}

// --- the tray

void NhamayControll::loadItemThuhoach() {
    if (const PlayerPrefsController* prefs = prefsOrNull())
        listthuhoach = getListThuhoach(*prefs, gameObject().tag(), idLuoi);
    if (listthuhoach.empty()) {
        if (platform::GameObject* old = objchothuhoach.get()) scene().destroy(old);
        objchothuhoach = nullptr;
        return;
    }
    sinhObjChothuhoach();
}

// Replaces the whole bubble because SPChothuhoach lays out its icons once, in start().
void NhamayControll::sinhObjChothuhoach() {
    if (platform::GameObject* old = objchothuhoach.get()) scene().destroy(old);
    objchothuhoach = nullptr;
    const platform::GameObject* templ = objChothuhoach.get();
    if (!templ) return;
    platform::GameObject* bubble = scene().instantiate(*templ, gameObject().position(), &gameObject());
    objchothuhoach = bubble;
    platform::GameObject* icons = partAt(bubble, 0);
    for (int i = 0; i < SPChothuhoach::kIcons; ++i)
        if (auto* h = partComponent<MouseDownObjThuhoachNhamay>(partAt(icons, i))) {
            h->nhamayControll = this;
            // Matches the tray index, since SPChothuhoach draws entry i on icon i.
            h->id = i;
        }
    if (auto* sp = partComponent<SPChothuhoach>(bubble)) {
        // The bubble's start() uses this pair to look up the tray, so both must be set before it
        // runs.
        sp->idNhamay = idLuoi;
        sp->tagNhamay = gameObject().tag();
    }
}

// Leaves the tray untouched; both callers remove the entry themselves right afterwards.
void NhamayControll::collectOne(int idsp) {
    PlayerPrefsController* prefs = prefsOrNull();
    GameManagerControll* gm = GameManagerControll::instance;
    if (!prefs || !gm) return;
    gm->playEff(kCollectEffect, gameObject().position());
    callLink(links().sinhObjThuhoach, &gameObject(), idsp, std::string("nhamay"));
    prefs->addKho(idsp, gameContent().batchSize(idsp));
}

void NhamayControll::thuhoach(int id) {
    PlayerPrefsController* prefs = prefsOrNull();
    if (!prefs || !objchothuhoach) return;
    const std::string& tag = gameObject().tag();
    listthuhoach = getListThuhoach(*prefs, tag, idLuoi);
    const int n = static_cast<int>(listthuhoach.size());
    if (n == 0) return;
    showPart(partAt(partAt(objchothuhoach.get(), 0), id), false);
    // The saved tray shrinks while the icons keep their numbers. After icon 0 of three is
    // collected, two entries remain, and a tap on icon 2 is clamped to index 1, the last one.
    const int k = std::min(id, n - 1);
    collectOne(listthuhoach[static_cast<std::size_t>(k)]);
    removeItemListThuhoach(*prefs, tag, idLuoi, k);
}

void NhamayControll::thuhoach() {
    PlayerPrefsController* prefs = prefsOrNull();
    if (!prefs) return;
    if (platform::GameObject* old = objchothuhoach.get()) scene().destroy(old);
    objchothuhoach = nullptr;
    listthuhoach = getListThuhoach(*prefs, gameObject().tag(), idLuoi);
    // Makes tap() open the panel while the collection is running instead of starting a second one;
    // the next finished product sets it again.
    checkThuhoach = false;
    if (!listthuhoach.empty()) startRoutine(delaySinhVP(listthuhoach));
}

// Last first, 0.3 s apart. Each product leaves the saved tray in the frame it reaches the
// warehouse, so a collection cut short by the app's end neither loses nor doubles goods.
platform::Routine NhamayControll::delaySinhVP(std::vector<int> tray) {
    // Counting down keeps the remaining indices valid: removing entry 2 does not shift entries 1
    // and 0.
    for (int k = static_cast<int>(tray.size()) - 1; k >= 0; --k) {
        collectOne(tray[static_cast<std::size_t>(k)]);
        if (PlayerPrefsController* prefs = prefsOrNull())
            removeItemListThuhoach(*prefs, gameObject().tag(), idLuoi, k);
        co_await platform::WaitSeconds{kCollectStepSeconds};
    }
    vpDahoanthanh.clear();
}

// --- taps

void NhamayControll::onMouseDown() { tap_.press(scene()); }

void NhamayControll::onMouseUp() {
    if (tap_.release(scene())) tap();
}

void NhamayControll::tap() {
    PlayerPrefsController* prefs = prefsOrNull();
    if (!prefs) return;
    // During the tutorial only step 6 reacts to a tap. It advances to step 7 and opens the panel
    // even when products wait on the tray.
    if (prefs->checkHuongdan()) {
        if (prefs->getBuocHuongdan() != kTutorialTapStep) return;
        if (Huongdan* guide = Huongdan::instance) guide->destroyHand();
        prefs->setBuocHuongdan(kTutorialNextStep);
        if (Huongdan* guide = Huongdan::instance) guide->activeHandMap(kTutorialScreenPointer);
        openPanel();
        return;
    }
    if (!getListThuhoach(*prefs, gameObject().tag(), idLuoi).empty() && checkThuhoach) {
        thuhoach();
        return;
    }
    openPanel();
}

void NhamayControll::openPanel() {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm || !panelSX) return;
    Until::idNhamayClick = idLuoi;
    Until::tagNhamayClick = gameObject().tag();
    // Set before the loads below, because panelShowsMe() depends on it and loadListMake() would
    // otherwise skip its drawing. Dropped recipes also use the id and tag above to find the queue.
    Until::nhamayControll = this;
    gm->_showDialog(kDialog, idPanelNhamay);
    Until::showPanel = true;
    if (auto* d = partComponent<LoadDialogNhamay>(panelSX.get())) {
        d->nhamayControll = this;
        d->idNhamay = idLuoi;
        d->tagNhamay = gameObject().tag();
        d->loadDefault();
        d->loadBtnLock();
        d->chayDongho();
    }
    loadListMake();
}

}  // namespace game
