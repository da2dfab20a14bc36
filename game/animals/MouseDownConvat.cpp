/*
 * Runs one pen animal through a cycle of hungry, producing and ready, held in trangthai and backed
 * by a fed flag and a start time saved under the cell and animal id. A feed bag touching a hungry
 * animal leads through _choAn() to convatPt(), which works out the seconds left and starts the
 * one-second loop chayPt(). That loop raises the ready marker at 0, and thuhoach() then stores the
 * product and clears the saved values. start() has to set the cell and the food object before
 * loadConvat() uses them.
 */
#include "game/animals/MouseDownConvat.h"

#include "game/animals/AnimalRules.h"
#include "game/animals/ChuongController.h"
#include "game/animals/GameManagerChuong.h"
#include "game/core/CountdownRules.h"
#include "game/core/DialogKcConfirm.h"
#include "game/core/GameManagerControll.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/Until.h"
#include "game/sound/SoundController.h"
#include "game/state/AnimalPrefs.h"
#include "game/state/ObjectTags.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

constexpr int kCollectEffect = 1;

// Does nothing for a null object or one without a sprite renderer, so callers can pass an unset
// reference or a missing child.
void showPicture(platform::GameObject* o, const std::string& sprite) {
    if (auto* s = o ? o->getComponent<platform::SpriteRenderer>() : nullptr) s->sprite = sprite;
}

}  // namespace

// spThucan is left out because start() finds it again as child 1.
void MouseDownConvat::fields(platform::FieldVisitor& v) {
    v.field("idLuoi", idLuoi);
    v.field("nameV", nameV);
    v.field("nameE", nameE);
    v.field("idConvat", idConvat);
    v.field("timept", timept);
    v.field("kcpt", kcpt);
    v.field("thucan", thucan);
    v.field("idthucan", idthucan);
    v.field("sanpham", sanpham);
    v.field("idSP", idSP);
    v.object("objhothuhoach", objhothuhoach);
    v.ref("chuongController", chuongController);
    v.field("trangthai", trangthai);
    v.field("timeDachay", timeDachay);
    v.field("timeClock", timeClock);
    v.field("timeStart", timeStart);
    v.field("checkThuhoach", checkThuhoach);
    v.field("checkShowText", checkShowText);
}

void MouseDownConvat::start() {
    // The pen's cell replaces whatever idLuoi held, and it must do so before loadConvat(), which
    // builds the save keys from it.
    if (ChuongController* pen = chuongController.get()) idLuoi = pen->idChuong;
    spThucan = gameObject().child(1);
    // The marker shows the product, the trough the feed.
    showPicture(objhothuhoach.get() ? objhothuhoach.get()->child(0) : nullptr, sanpham);
    showPicture(spThucan.get(), thucan);
    loadConvat();
}

void MouseDownConvat::loadConvat() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // Both pictures start hidden; convatPt() and chayPt() show again the one that fits the saved
    // state.
    if (platform::GameObject* marker = objhothuhoach.get()) marker->setActive(false);
    if (platform::GameObject* food = spThucan.get()) food->setActive(false);
    // Only exactly 1 means fed: any other saved value leaves the animal hungry.
    if (prefs && getChoan(*prefs, idLuoi, idConvat) == 1) {
        convatPt();
    } else {
        trangthai = animal_state::kNull;
        playAnimation("stand");
    }
}

void MouseDownConvat::playAnimation(const char* name) {
    if (auto* skeleton = gameObject().getComponent<platform::SkeletonAnimation>())
        skeleton->setAnimation(name, true);
}

// Enters production from the saved start time, both right after feeding and when a fed animal is
// loaded. An animal whose time ran out meanwhile passes through here too: the first pass of
// chayPt() finds timeClock at 0 and turns it ready.
void MouseDownConvat::convatPt() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    trangthai = animal_state::kPhattrien;
    timeStart = getTimeStartConvat(*prefs, idLuoi, idConvat);
    const int now = Until::timeNow();
    if (clockFellBack(timeStart, now)) {
        // The device clock went back: start again from now rather than waiting past a full time.
        timeStart = now;
        // Saved as well as kept in the field, so the next load counts from the same corrected
        // start.
        setTimeStartConvat(*prefs, idLuoi, idConvat, now);
    }
    timeDachay = now - timeStart;
    timeClock = productionRemaining(timept, timeStart, now);
    if (platform::GameObject* food = spThucan.get()) food->setActive(true);
    restartTick();
}

// Stops the running loop first: two loops at once would each take a second off timeClock and the
// countdown would run at double speed.
void MouseDownConvat::restartTick() {
    stopRoutine(tick_);
    tick_ = startRoutine(chayPt());
}

// Checks the state, waits a second, then counts down. From timeClock 3 it passes at 3, 2 and 1
// while eating and at 0 turns ready, 3 seconds after it began; one more wait later the test below
// 1 ends the loop.
platform::Routine MouseDownConvat::chayPt() {
    while (true) {
        if (timeClock <= 0) {
            playAnimation("stand");
            if (platform::GameObject* food = spThucan.get()) food->setActive(false);
            checkThuhoach = true;
            trangthai = animal_state::kThuhoach;
            if (platform::GameObject* marker = objhothuhoach.get()) marker->setActive(true);
        } else {
            // The animation is set only when it is not already "eat", since this branch runs every
            // second and would otherwise set it anew each time.
            auto* skeleton = gameObject().getComponent<platform::SkeletonAnimation>();
            if (skeleton && skeleton->currentAnimation() != "eat") playAnimation("eat");
        }
        co_await platform::WaitSeconds{1};
        if (timeClock < 1) break;
        timeClock -= 1;
    }
}

// Both conditions are needed: after a collection trangthai stays at ready for another second, and
// only the cleared checkThuhoach tells that the product is gone.
bool MouseDownConvat::readyToCollect() const { return trangthai == animal_state::kThuhoach && checkThuhoach; }

void MouseDownConvat::onMouseDown() { tap_.press(scene()); }

void MouseDownConvat::onMouseUp() {
    if (tap_.release(scene())) tap();
}

void MouseDownConvat::tap() {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    playSoundAnimal();
    // Remembers this animal as the last one tapped, which is how the countdown panel's controls
    // find their target.
    gm->mouseDownConvat = this;
    if (trangthai == animal_state::kPhattrien) {
        checkThuhoach = false;
        gm->kcptObj = kcpt;
        gm->timeptConvat = timept;
        // The panel's price, full time and name are put on the hub before showCanvasTime() opens
        // it.
        gm->nameConvat = Until::localized(nameV, nameE);
        gm->showCanvasTime(&gameObject(), timeClock, true);
    } else if (readyToCollect()) {
        // Anything neither producing nor ready ends in the pen's own panel below, including the
        // second just after a collection.
        thuhoach();
    } else if (ChuongController* pen = chuongController.get()) {
        pen->showCanvasTA();
    }
}

void MouseDownConvat::playSoundAnimal() {
    // The sound is looked up by the English name, so nameE is a key as well as a text. A negative
    // result means no sound.
    const int sound = animalSound(nameE);
    if (sound >= 0 && SoundController::instance) SoundController::instance->_playSound(sound);
}

// Reached from tap() and straight from the ready marker, so it checks readiness itself instead of
// relying on the caller.
void MouseDownConvat::thuhoach() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    GameManagerControll* gm = GameManagerControll::instance;
    if (!prefs || !gm || !readyToCollect()) return;
    // Cleared before anything is given out, so a second tap finds readyToCollect() false and adds
    // no second product.
    checkThuhoach = false;
    startRoutine(delayTrangthai());
    if (platform::GameObject* marker = objhothuhoach.get()) marker->setActive(false);
    gm->mouseDownConvat = this;
    gm->playEff(kCollectEffect, gameObject().position());
    callLink(links().sinhObjThuhoach, &gameObject(), 0, std::string("convat"));
    // The saved start and fed flag are cleared in the same call that adds the product, with no
    // wait between, so a later load finds a hungry animal and not the same product again.
    setTimeStartConvat(*prefs, idLuoi, idConvat, 0);
    setChoan(*prefs, idLuoi, idConvat, 0);
    prefs->addKho(idSP, 1);
}

// Holds the ready state for kCollectedSeconds after a collection. Until it becomes null,
// onTriggerStay2D() turns feed away, so a bag already over the animal is not eaten at once.
platform::Routine MouseDownConvat::delayTrangthai() {
    co_await platform::WaitSeconds{kCollectedSeconds};
    trangthai = animal_state::kNull;
}

// Entering is handled like staying, so a bag that is already over the animal when it becomes
// hungry is still noticed.
void MouseDownConvat::onTriggerEnter2D(platform::Collider2D& other) { onTriggerStay2D(other); }

void MouseDownConvat::onTriggerStay2D(platform::Collider2D& other) {
    // Only a hungry animal eats. Once _choAn() has set the producing state, further contacts with
    // the same bag stop here, which keeps one feeding to one bag.
    if (other.gameObject().tag() != follower_tag::kTuithucan || trangthai != animal_state::kNull) return;
    if (feedOfBag(other) != idthucan) return;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    GameManagerControll* gm = GameManagerControll::instance;
    if (!prefs || !gm) return;
    // The stock is checked at the moment of contact, and the bag is taken off before the feeding
    // starts.
    if (prefs->getVpKho(idthucan) >= 1) {
        prefs->removeVpKho(idthucan, 1);
        _choAn();
    } else if (!checkShowText) {
        // checkShowText stays set for kTextSeconds, so the repeated contact calls do not show the
        // message again during that time.
        startRoutine(delayShowText());
        if (auto* circle = other.gameObject().getComponent<platform::CircleCollider2D>())
            circle->setEnabled(false);
        gm->showObjText(gameObject().position().xy(), Until::localized("Không đủ thức ăn", "Not enough food"),
                        false);
    }
}

platform::Routine MouseDownConvat::delayShowText() {
    checkShowText = true;
    co_await platform::WaitSeconds{kTextSeconds};
    checkShowText = false;
}

void MouseDownConvat::_choAn() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    if (ChuongController* pen = chuongController.get()) pen->sinhTuiThucAn(gameObject().position(), thucan);
    // The start time must be saved before convatPt(), which reads it back to work out the time
    // left. The fed flag is what makes loadConvat() resume the production later.
    setTimeStartConvat(*prefs, idLuoi, idConvat, Until::timeNow());
    setChoan(*prefs, idLuoi, idConvat, 1);
    playAnimation("eat");
    convatPt();
}

// The price falls with the time left. With timept 100, timeClock 40 and kcpt 20 it is half the
// full price, 10 diamonds.
int MouseDownConvat::getKcpt() const {
    return finishPrice(static_cast<float>(timept), static_cast<float>(timeClock), static_cast<float>(kcpt));
}

void MouseDownConvat::buyKcpt() {
    // The panel outlives the production by a few seconds: a product that got ready since is not
    // paid for.
    if (trangthai != animal_state::kPhattrien || timeClock <= 0) return;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // Nothing below runs unless payToFinish() returns true. It is also handed this method, so a
    // call made through it repeats the check above and works out the price afresh.
    if (!prefs || !DialogKcConfirm::payToFinish(getKcpt(), gameObject().position().xy(), false, this,
                                                &MouseDownConvat::buyKcpt))
        return;
    // A start of 0 puts the feeding far in the past while the fed flag stays 1, so the product
    // counts as finished after a reload too.
    setTimeStartConvat(*prefs, idLuoi, idConvat, 0);
    timeClock = 0;
    restartTick();
}

void MouseDownConvat::speedTime() {
    if (trangthai != animal_state::kPhattrien) return;
    timeClock = useGrowthPill(timeClock);
    // A new loop looks at the shortened time on its first pass, so a cut down to 0 turns the
    // animal ready there instead of after the old loop's wait.
    restartTick();
}

// Moves the animal's saved start and fed flag from the old cell's keys to the new cell's, then
// clears the old ones.
void MouseDownConvat::changeConvat(int idluoicu, int idluoimoi) {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // With equal cells the clearing below would wipe the values just copied, so only the field is
    // set.
    if (!prefs || idluoicu == idluoimoi) {
        idLuoi = idluoimoi;
        return;
    }
    setTimeStartConvat(*prefs, idluoimoi, idConvat, getTimeStartConvat(*prefs, idluoicu, idConvat));
    setChoan(*prefs, idluoimoi, idConvat, getChoan(*prefs, idluoicu, idConvat));
    setTimeStartConvat(*prefs, idluoicu, idConvat, 0);
    setChoan(*prefs, idluoicu, idConvat, 0);
    idLuoi = idluoimoi;
}

}  // namespace game
