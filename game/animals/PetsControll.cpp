/*
 * Runs the pet's repeating production of growth pills. ptGieng() works out the time left from the
 * saved start and starts the one-second loop chayPtGieng(), which raises the marker at 0. A tap
 * then goes through thuhoach() and delayRandomItem(), which gives the pills, pauses and calls
 * ptGieng() for the next round. No feeding is involved, so the cycle restarts by itself after each
 * collection.
 */
#include "game/animals/PetsControll.h"

#include "game/animals/AnimalRules.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/sound/SoundController.h"
#include "game/state/AnimalPrefs.h"
#include "game/state/ObjectTags.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

constexpr int kCollectEffect = 1;

}  // namespace

void PetsControll::fields(platform::FieldVisitor& v) {
    v.field("idconvat", idconvat);
    v.field("timept", timept);
    v.object("objChothuhoach", objChothuhoach);
    v.field("checkInstance", checkInstance);
    v.field("trangthai", trangthai);
    v.field("timeDachay", timeDachay);
    v.field("timeClock", timeClock);
    v.field("timeStart", timeStart);
    v.field("sound", sound);
}

// A newly chosen pet gets its start time written before ptGieng() reads it; the flag is then
// dropped so that this happens once.
void PetsControll::start() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    if (platform::GameObject* marker = objChothuhoach.get()) marker->setActive(false);
    trangthai = getTTPets(*prefs, idconvat);
    if (checkInstance) {
        setTimeStartPets(*prefs, idconvat, Until::timeNow());
        checkInstance = false;
    }
    ptGieng();
}

void PetsControll::ptGieng() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    timeStart = getTimeStarPets(*prefs, idconvat);
    const int now = Until::timeNow();
    if (clockFellBack(timeStart, now)) {
        // The device clock went back: start again from now rather than waiting past a full time.
        timeStart = now;
        setTimeStartPets(*prefs, idconvat, now);
    }
    // With a saved start of 1000 and the clock at 1200, timeDachay is 200 seconds.
    timeDachay = now - timeStart;
    timeClock = productionRemaining(timept, timeStart, now);
    // The old loop has to end first, or two loops would both count timeClock down.
    stopRoutine(tick_);
    tick_ = startRoutine(chayPtGieng());
}

// Each pass sets the state from timeClock, then waits a second and counts down. At 0 it turns
// ready, waits once more and ends.
platform::Routine PetsControll::chayPtGieng() {
    while (true) {
        if (timeClock <= 0) {
            // The ready state is not written to the save here; after a reload it follows again
            // from the saved start time.
            trangthai = animal_state::kThuhoach;
            if (platform::GameObject* marker = objChothuhoach.get()) marker->setActive(true);
        } else if (trangthai != animal_state::kPhattrien) {
            trangthai = animal_state::kPhattrien;
            if (PlayerPrefsController* prefs = PlayerPrefsController::instance)
                setTTPets(*prefs, idconvat, trangthai);
        }
        co_await platform::WaitSeconds{1};
        if (timeClock < 1) break;
        timeClock -= 1;
    }
}

void PetsControll::onMouseDown() { tap_.press(scene()); }

// The pet barks in any state. During the pause after a collection trangthai is null, so a tap then
// does nothing more.
void PetsControll::onMouseUp() {
    if (!tap_.release(scene())) return;
    playSoundDV();
    if (trangthai == animal_state::kThuhoach)
        thuhoach();
    else if (trangthai == animal_state::kPhattrien)
        if (GameManagerControll* gm = GameManagerControll::instance) gm->showCVPets(&gameObject(), timeClock);
}

void PetsControll::playSoundDV() {
    if (sound >= 0 && SoundController::instance) SoundController::instance->_playSound(sound);
}

// Called by a tap on the pet or on its marker. Leaving the ready state first makes a second call
// return at once, so the reward is given once.
void PetsControll::thuhoach() {
    if (trangthai != animal_state::kThuhoach) return;
    trangthai = animal_state::kNull;
    // The next production's start is saved with the reward, in the same frame: a game ended
    // during the short pause below must not find the same reward waiting again.
    if (PlayerPrefsController* prefs = PlayerPrefsController::instance) {
        setTTPets(*prefs, idconvat, trangthai);
        setTimeStartPets(*prefs, idconvat, Until::timeNow());
    }
    if (platform::GameObject* marker = objChothuhoach.get()) marker->setActive(false);
    // The loop may still be in its last wait after raising the marker.
    stopRoutine(tick_);
    startRoutine(delayRandomItem());
}

// Gives the reward before the pause, so the pills do not depend on the wait being completed. The
// next round counts from the start saved in thuhoach(), so the kRewardSeconds of pause are already
// part of it.
platform::Routine PetsControll::delayRandomItem() {
    if (GameManagerControll* gm = GameManagerControll::instance) {
        const platform::Vec3 at = gameObject().position();
        gm->playEff(kCollectEffect, at);
        // The flying picture is read from the marker's child 0; the icon stays empty if any link
        // on the way is missing.
        std::string icon;
        if (platform::GameObject* marker = objChothuhoach.get())
            if (platform::GameObject* picture = marker->child(0))
                if (auto* s = picture->getComponent<platform::SpriteRenderer>()) icon = s->sprite;
        gm->sinhvatphamnhan(at, icon, gm->posKho.get());
    }
    getRewars();
    co_await platform::WaitSeconds{kRewardSeconds};
    ptGieng();
}

void PetsControll::getRewars() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    GameManagerControll* gm = GameManagerControll::instance;
    if (!prefs || !gm) return;
    // Asked for once, so the amount stored and the amount shown are the same.
    const int pills = petReward(idconvat);
    if (pills > 0) prefs->addKho(gm->idSpeedTime, pills);
    gm->showObjText(gameObject().position().xy(),
                    "+ " + std::to_string(pills) + Until::localized(" thuốc tăng trưởng", " grow-up pill"),
                    false);
}

}  // namespace game
