/*
 * Runs the countdown panel: _Dem stores the remaining time and starts a routine that refreshes the
 * texts and bar each second, and tat hides the panel again. The buttons hide the panel first and
 * then pass the request to the game manager. _Dem leaves timeCay alone, so the bar needs it set
 * separately.
 */
#include "game/core/DonghoGame.h"

#include "game/core/CountdownRules.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void DonghoGame::fields(platform::FieldVisitor& v) {
    v.ref("txtTime", txtTime);
    v.ref("txtKcpt", txtKcpt);
    v.ref("txtSpeedTime", txtSpeedTime);
    v.ref("imgLoad", imgLoad);
    v.field("timeCay", timeCay);
    v.field("time", time);
    v.field("khoa", khoa);
}

bool DonghoGame::onButton(std::string_view handler, int) {
    if (handler == "_btnBuyClick")
        _btnBuyClick();
    else if (handler == "_btnSpeedTimeClick")
        _btnSpeedTimeClick();
    else
        return false;
    return true;
}

void DonghoGame::_Dem(std::int64_t timeLife) {
    // khoa stays set until tat runs, so a second call can't start another routine that would count
    // the same time down twice as fast.
    if (khoa) return;
    khoa = true;
    time = timeLife;
    startRoutine(demthoigian());
    invokeLater(kShowSeconds, [this] { tat(); });
}

// From 3 it shows 3, 2 and 1, then ends. The price is read anew on each pass, so a change of
// kcptObj shows within a second.
platform::Routine DonghoGame::demthoigian() {
    while (true) {
        if (platform::Text* t = txtTime.get()) t->text = countdownText(time);
        if (platform::Text* t = txtKcpt.get())
            t->text =
                std::to_string(GameManagerControll::instance ? GameManagerControll::instance->kcptObj : 1);
        if (platform::Image* bar = imgLoad.get()) bar->fillAmount = getPercen(timeCay, time);
        co_await platform::WaitSeconds{1};
        time -= 1;
        if (time <= 0) break;  // 0 is never shown
    }
}

void DonghoGame::tat() {
    khoa = false;
    gameObject().setActive(false);
}

float DonghoGame::getPercen(std::int64_t timeLife, std::int64_t timeDachay) {
    // A panel whose duration is unknown shows an empty bar rather than dividing by zero.
    if (timeLife == 0) return 0;
    // The second argument is the time still left, so the bar shrinks: 45 of 60 seconds gives 0.75.
    return static_cast<float>(timeDachay) / static_cast<float>(timeLife);
}

void DonghoGame::start() {
    if (platform::Image* bar = imgLoad.get()) bar->fillAmount = getPercen(timeCay, time);
    showPillCount();
}

void DonghoGame::showPillCount() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    const GameManagerControll* gm = GameManagerControll::instance;
    if (!prefs || !gm) return;
    if (platform::Text* t = txtSpeedTime.get()) t->text = std::to_string(prefs->getVpKho(gm->idSpeedTime));
}

void DonghoGame::_btnBuyClick() {
    tat();
    if (GameManagerControll::instance) GameManagerControll::instance->buyKcpt();
    // A countdown resumed after this goes from 0 to -1 and leaves its loop.
    time = 0;
}

void DonghoGame::_btnSpeedTimeClick() {
    GameManagerControll* gm = GameManagerControll::instance;
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs) return;
    // With no pill in store the panel stays open and only the message appears; the count itself is
    // not changed here.
    if (prefs->getVpKho(gm->idSpeedTime) > 0) {
        tat();
        gm->speedTime();
    } else {
        gm->showObjText(Until::centerCamera(),
                        Until::localized("Không đủ thuốc tăng trưởng", "Not enough growth pills"), false);
    }
}

}  // namespace game
