/*
 * Shows the daily rewards and pays out a claim. On start it notes the date and sets up the buttons
 * from the saved next index, so only that day can be tapped. A tap arrives through onButton and is
 * checked against the saved state again before btnDailyClick pays, records the claim and asks the
 * game manager to close the dialog.
 */
#include "game/rewards/DialogDaily.h"

#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/rewards/DailyRules.h"
#include "game/state/GameContent.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/RewardPrefs.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

DialogDaily::DialogDaily() {
    const auto& amounts = gameContent().dailyRewards.rewardDay;
    // Filled on construction so that amounts set by the scene can replace these afterwards.
    rewardDay.assign(amounts.begin(), amounts.end());
}

void DialogDaily::fields(platform::FieldVisitor& v) {
    v.objects("arBtnDaily", arBtnDaily);
    v.field("rewardDay", rewardDay);
    v.field("day", day);
    v.field("month", month);
    v.field("year", year);
}

bool DialogDaily::onButton(std::string_view handler, int argument) {
    if (handler != "btnDailyClick") return false;
    btnDailyClick(argument);
    return true;
}

void DialogDaily::start() {
    const platform::LocalDateTime today = engine().clock().now();
    // The date is read once and used again by the claim, so a dialog left open past midnight
    // records the day on which it started.
    day = today.day;
    month = today.month;
    year = today.year;
    Until::showPanel = true;
    showButtons();
}

void DialogDaily::showButtons() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // Without prefs the first button looks active and no day is ticked, but btnDailyClick then
    // returns before paying.
    const int next = prefs ? getDayNextThuongngay(*prefs) : 0;
    for (std::size_t i = 0; i < arBtnDaily.size(); ++i) {
        platform::GameObject* b = arBtnDaily[i].get();
        // An empty slot still uses up its index, so the buttons after it keep their own days.
        if (!b) continue;
        const bool isNext = static_cast<int>(i) == next;
        if (auto* group = b->getComponent<platform::CanvasGroup>()) group->alpha = isNext ? 1 : kWaitingAlpha;
        if (auto* button = b->getComponent<platform::Button>()) button->interactable = isNext;
        if (platform::GameObject* tick = b->findInDescendants("Tick"))
            tick->setActive(prefs && checkDayDaNhan(*prefs, static_cast<int>(i)));
        // The two lists may differ in length; a button with no amount keeps the text it has.
        if (i < rewardDay.size())
            if (platform::GameObject* amount = b->findInDescendants("Amount"))
                if (auto* text = amount->getComponent<platform::Text>())
                    text->text = "+ " + std::to_string(rewardDay[i]);
    }
}

// Where the reward pop-up of a day rises: its button, else the middle of the view.
platform::Vec2 DialogDaily::buttonPoint(int id) const {
    // The id is checked before it is used as an index, and a missing button or rect leads to the
    // fallback point.
    const platform::GameObject* b = id >= 0 && id < static_cast<int>(arBtnDaily.size())
                                        ? arBtnDaily[static_cast<std::size_t>(id)].get()
                                        : nullptr;
    const auto* rect = b ? b->getComponent<platform::RectTransform>() : nullptr;
    return rect ? rect->worldCenter() : Until::centerCamera();
}

void DialogDaily::btnDailyClick(int id) {
    engine().log("btnDailyClick: " + std::to_string(id));
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // Checked before anything is paid or recorded, so a claim is never half done for want of
    // either object.
    if (!gm || !prefs) return;
    gm->destroyHand();
    const int next = getDayNextThuongngay(*prefs);
    // Only the next day's button pays, once: a second tap while the dialog closes finds the next
    // index already moved on.
    if (checkDayDaNhan(*prefs, next) || id != next) {
        gm->showObjText(Until::centerCamera(), Until::localized("Đã nhận thưởng", "Received reward"), true);
        return;
    }
    // Matching the saved index does not prove that an amount exists, because the list can come
    // from the scene and be shorter than seven. The last test keeps dailyKind within its range.
    if (id < 0 || id >= static_cast<int>(rewardDay.size()) || id >= kDailyDays) return;
    const int amount = rewardDay[static_cast<std::size_t>(id)];
    const DailyKind kind = dailyKind(id);
    grantDaily(*prefs, kind, amount);
    gm->showObjAddCGD(buttonPoint(id), amount, cgdName(kind), true);
    setDayDaNhan(*prefs, id, 1);
    // Claiming index 6 passes 7 here, not 0: the wrap back to the first day is not made in this
    // method.
    prefs->setDayNextThuongngay(id + 1);
    setDayGame(*prefs, day, month, year);
    gm->delayCloseDialog(&gameObject(), false);
}

}  // namespace game
