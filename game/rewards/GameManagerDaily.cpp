/*
 * Waits out the delay first and only then decides, so the dialog opens on the state found at that
 * moment.
 */
#include "game/rewards/GameManagerDaily.h"

#include "game/core/GameManagerControll.h"
#include "game/rewards/DailyRules.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/RewardPrefs.h"
#include "platform/scene/Engine.h"

namespace game {

void loadPhanthuongngay() {
    if (GameManagerControll* gm = GameManagerControll::instance) gm->startRoutine(delayShowThuongNgay(*gm));
}

platform::Routine delayShowThuongNgay(GameManagerControll& gm) {
    co_await platform::WaitSeconds{kDailyCheckSeconds};
    // The preferences are read after the wait, so a claim or a tutorial change made during that
    // second counts; a true checkHuongdan() ends the check without a dialog.
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs || prefs->checkHuongdan()) co_return;
    const platform::LocalDateTime today = gm.engine().clock().now();
    const bool nextReceived = checkDayDaNhan(*prefs, getDayNextThuongngay(*prefs));
    if (!shouldOfferDaily(getDayGame(*prefs, today.month, today.year), today.day, nextReceived)) co_return;
    if (platform::GameObject* dialog = gm.dialogDaily.get()) dialog->setActive(true);
}

}  // namespace game
