// The shared elapsed-time rule: what is left of a timer from its saved start, and what a clock
// that fell back (midnight after a 31st, New Year, the device clock set back) leaves of it.
#include <gtest/gtest.h>

#include "game/core/ElapsedTime.h"

namespace game {
namespace {

struct Case {
    const char* what;
    int start, now, duration;
    int finish, restart;  // seconds left under each rule
};

// 31 July 23:30 and 1 August 00:10 of the game clock (the 31st reads as the next month's 1st).
constexpr int kJuly31At2330 = 7 * 2592000 + 31 * 86400 + 23 * 3600 + 30 * 60;
constexpr int kAugust1At0010 = 8 * 2592000 + 1 * 86400 + 10 * 60;
constexpr int kDecember31At2330 = 12 * 2592000 + 31 * 86400 + 23 * 3600 + 30 * 60;
constexpr int kJanuary1At0010 = 1 * 2592000 + 1 * 86400 + 10 * 60;
constexpr int kFebruary28At2330 = 2 * 2592000 + 28 * 86400 + 23 * 3600 + 30 * 60;
constexpr int kMarch1At0010 = 3 * 2592000 + 1 * 86400 + 10 * 60;

TEST(ElapsedTime, LeavesWhatTheRuleSaysForEachReading) {
    const Case cases[] = {
        {"just started", 1000, 1000, 5400, 5400, 5400},
        {"running", 1000, 1600, 5400, 4800, 4800},
        {"ran out now", 1000, 6400, 5400, 0, 0},
        {"ran out long ago", 1000, 10000, 5400, -3600, -3600},
        {"a second back", 1000, 999, 5400, 0, 5400},
        {"midnight after the 31st", kJuly31At2330, kAugust1At0010, 5400, 0, 5400},
        {"New Year", kDecember31At2330, kJanuary1At0010, 5400, 0, 5400},
        {"the clock set back an hour", 15 * 86400 + 6 * 2592000 + 36000, 15 * 86400 + 6 * 2592000 + 32400,
         5400, 0, 5400},
        {"the clock set back a month", 6 * 2592000 + 15 * 86400, 5 * 2592000 + 15 * 86400, 5400, 0, 5400},
        // The end of February jumps ahead two days: it reads as real time.
        {"28 February to 1 March", kFebruary28At2330, kMarch1At0010, 5400, 5400 - 175200, 5400 - 175200},
        {"a saved start of 0", 0, 15552000, 1800, 1800 - 15552000, 1800 - 15552000},
        {"a damaged start far in the past", -2147483647 - 1, 33868799, 30, -1000000000, -1000000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timeLeft(c.start, c.now, c.duration, ClockBack::Finish), c.finish) << c.what;
        EXPECT_EQ(timeLeft(c.start, c.now, c.duration, ClockBack::Restart), c.restart) << c.what;
        EXPECT_EQ(clockFellBack(c.start, c.now), c.now < c.start) << c.what;
    }
}

}  // namespace
}  // namespace game
