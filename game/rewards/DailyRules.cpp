/*
 * Maps a reward index to its kind, a kind to its pop-up name and to the matching balance in the
 * player's prefs, and decides whether the reward is due. Nothing is remembered here; callers pass
 * in the dates and indexes.
 */
#include "game/rewards/DailyRules.h"

#include <array>
#include <cassert>

#include "game/state/PlayerPrefsController.h"

namespace game {

DailyKind dailyKind(int index) {
    static constexpr std::array<DailyKind, kDailyDays> kinds{
        DailyKind::Coin,    DailyKind::Diamond, DailyKind::Gem,    DailyKind::Coin,
        DailyKind::Diamond, DailyKind::Gem,     DailyKind::Diamond};
    // A wrong index stops a build with asserts on; with asserts off it falls back to Coin instead
    // of reading past the table.
    assert(index >= 0 && index < kDailyDays && "a daily reward index is 0 to 6");
    if (index < 0 || index >= kDailyDays) return DailyKind::Coin;
    return kinds[static_cast<std::size_t>(index)];
}

std::string cgdName(DailyKind kind) {
    switch (kind) {
        case DailyKind::Diamond:
            return "diamod";
        case DailyKind::Gem:
            return "gem";
        case DailyKind::Coin:
            // Coin leaves the switch for the shared return, so every path yields a name.
            break;
    }
    return "coint";
}

void grantDaily(PlayerPrefsController& prefs, DailyKind kind, int amount) {
    switch (kind) {
        case DailyKind::Coin:
            prefs.addCoin(amount);
            break;
        case DailyKind::Diamond:
            prefs.addDiamod(amount);
            break;
        case DailyKind::Gem:
            prefs.addGem(amount);
            break;
    }
}

bool shouldOfferDaily(int lastClaimDay, int today, bool nextReceived) {
    // With a last claim on day 14, day 15 is offered and day 14 is not; a received next reward
    // blocks both.
    return lastClaimDay < today && !nextReceived;
}

}  // namespace game
