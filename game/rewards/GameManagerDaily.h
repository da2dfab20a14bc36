#pragma once
// The hub's daily-reward check: one second after it is asked for (at the start of the play scene,
// and again when the tutorial ends), outside the tutorial, it opens the daily dialog when today's
// reward has not been claimed yet. The wait runs on the game manager.
#include "platform/routine/Routine.h"

namespace game {

class GameManagerControll;

// Starts the check on the game manager; nothing without one.
void loadPhanthuongngay();
platform::Routine delayShowThuongNgay(GameManagerControll& gm);

inline constexpr float kDailyCheckSeconds = 1;

}  // namespace game
