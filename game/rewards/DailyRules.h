#pragma once
// The seven-day reward's fixed rules: what each day pays, and when the reward is offered.
#include <string>

namespace game {

class PlayerPrefsController;

enum class DailyKind { Coin, Diamond, Gem };

inline constexpr int kDailyDays = 7;

// Days 1 to 7 (index 0 to 6): gold, diamonds, gems, gold, diamonds, gems, diamonds.
DailyKind dailyKind(int index);
// The kind as the reward pop-up names it: "coint", "diamod" or "gem".
std::string cgdName(DailyKind kind);
void grantDaily(PlayerPrefsController& prefs, DailyKind kind, int amount);

// Once per calendar day: offered while this month's last claim day is before today and the next
// reward has not been received.
bool shouldOfferDaily(int lastClaimDay, int today, bool nextReceived);

}  // namespace game
