#pragma once
// The hub's balloon cycle. A balloon is sent when the interval since the last sending has run
// out (at once when it already has, or when the clock went back); a gift left waiting comes back
// at the gift point at the next start. The countdown runs on the game manager, once a second.
#include "platform/routine/Routine.h"

namespace game {

class GameManagerControll;

// Shows the waiting balloon, or counts down to the next one. Called at the start of the play
// scene (outside the tutorial) and when a balloon has left.
void chayKhicau();
// Sends a balloon now from a random edge point and saves the sending time.
void sinhKhicau();
// The countdown: sends the balloon when `timeClock` is 0 or less, else counts it down each second.
platform::Routine chayPtGieng(GameManagerControll& gm);
// The balloon waiting at the gift point with its gift, as saved.
void showWaitingKhicau(GameManagerControll& gm);

inline constexpr float kCountdownStepSeconds = 1;

}  // namespace game
