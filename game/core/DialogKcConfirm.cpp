/*
 * Stands between a spend site and its diamonds: ask() either lets the payment pass or stores the
 * site's handler in retry_ and opens the dialog. "Yes" runs that handler with approved_ holding
 * the confirmed amount, and "No" drops it. approved_ is static and stays at -1 except while that
 * handler runs.
 */
#include "game/core/DialogKcConfirm.h"

#include <utility>

#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/state/PlayerPrefsController.h"

namespace game {

bool DialogKcConfirm::asking(const PlayerPrefsController& prefs) { return prefs.readInt(kAskKey) == 1; }

void DialogKcConfirm::setAsking(PlayerPrefsController& prefs, bool on) {
    prefs.writeInt(kAskKey, on ? 1 : 0);
}

bool DialogKcConfirm::ask(int amount, std::function<void()> retry) {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs || !asking(*prefs)) return true;
    // After "Yes" to 5, a retry costing 4 or 5 passes and uses up the approval; one costing 6 is a
    // new question.
    if (approved_ >= 0 && amount <= approved_) {
        approved_ = -1;
        return true;
    }
    // With the setting on and no dialog to show, the spend is refused rather than made unasked.
    if (!instance || !instance->dialog) return false;
    instance->show(amount, std::move(retry));
    return false;
}

bool DialogKcConfirm::payToFinish(int amount, platform::Vec2 refusalAt, bool onCanvas,
                                  std::function<void()> retry) {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    GameManagerControll* gm = GameManagerControll::instance;
    if (!prefs || !gm) return false;
    // The balance is checked before the question, so nobody is asked to confirm a sum they don't
    // have.
    if (prefs->getDiamod() < amount) {
        gm->showObjText(refusalAt, Until::localized("Không đủ kim cương", "Not enough diamond"), onCanvas);
        return false;
    }
    if (!ask(amount, std::move(retry))) return false;
    prefs->exceptDiamod(amount);
    return true;
}

bool DialogKcConfirm::onButton(std::string_view handler, int) {
    if (handler == "btnYesKcClick") {
        btnYesKcClick();
        return true;
    }
    if (handler == "btnNoKcClick") {
        btnNoKcClick();
        return true;
    }
    return false;
}

void DialogKcConfirm::awake() { instance = this; }

void DialogKcConfirm::onDestroy() {
    if (instance == this) instance = nullptr;
}

void DialogKcConfirm::show(int amount, std::function<void()> retry) {
    // A newer question replaces one still open: the last tap is the one answered.
    retry_ = std::move(retry);
    amount_ = amount;
    if (platform::Text* t = txtKc.get())
        t->text = Until::localized("Dùng " + std::to_string(amount) + " kim cương?",
                                   "Spend " + std::to_string(amount) + " diamonds?");
    if (platform::GameObject* d = dialog.get()) d->setActive(true);
}

void DialogKcConfirm::hide() {
    if (platform::GameObject* d = dialog.get()) d->setActive(false);
}

void DialogKcConfirm::btnYesKcClick() {
    // Emptied before the handler runs, because the handler may ask again and store a new retry_,
    // which must survive.
    std::function<void()> retry = std::exchange(retry_, {});
    hide();
    if (!retry) return;
    approved_ = amount_;
    retry();
    // A handler that returns before reaching ask() leaves its approval unused; clearing it keeps a
    // later spend from passing unasked.
    approved_ = -1;
}

void DialogKcConfirm::btnNoKcClick() {
    retry_ = {};
    hide();
}

}  // namespace game
