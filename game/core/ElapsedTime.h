#pragma once
// What is left of a timer that was saved as its start (a game clock value) and runs `duration`
// seconds, read at `now`.
//
// The game clock value has no year and counts every month as 30 days, so it falls back at midnight
// after a 31st (by a day), at New Year (by most of a year) and whenever the device clock is set
// back: `now - start` then reads negative though real time went on. Such a reading never costs the
// player anything; what that means depends on the timer:
//   ClockBack::Finish   growing crops: the crop has ripened, 0 left.
//   ClockBack::Restart  a timer that takes something away or blocks the player (withering, animals,
//                       the pet, factories, the well): it starts again from now, the whole
//                       duration left, so nobody waits longer than one full duration. The caller
//                       saves `now` as the new start (see clockFellBack), so later readings agree.
// Otherwise: duration - (now - start), below 0 once the timer ran out long ago, kept within int
// range whatever a damaged save holds. A forward jump (the end of February, the clock set ahead)
// cannot be told from real time passing and counts as it reads.
#include <cstdint>

namespace game {

enum class ClockBack : std::uint8_t { Finish, Restart };

// The clock reads earlier than the saved start: the elapsed time is negative.
constexpr bool clockFellBack(int start, int now) { return now < start; }

constexpr int timeLeft(int start, int now, int duration, ClockBack rule) {
    const std::int64_t elapsed = static_cast<std::int64_t>(now) - start;
    if (elapsed < 0) return rule == ClockBack::Finish ? 0 : duration;
    constexpr std::int64_t kFloor = -1000000000;
    const std::int64_t left = duration - elapsed;
    return left < kFloor ? static_cast<int>(kFloor) : static_cast<int>(left);
}

// Seconds left of a production (an animal, the pet, a factory's product, the well): never below 0.
constexpr int productionRemaining(int duration, int start, int now) {
    const int left = timeLeft(start, now, duration, ClockBack::Restart);
    return left < 0 ? 0 : left;
}

}  // namespace game
