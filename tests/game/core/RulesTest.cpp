// The arithmetic every subsystem shares: the game clock, the experience table, the countdown
// texts, the diamond price ladder and the growth pill.
#include <gtest/gtest.h>

#include "game/core/CountdownRules.h"
#include "game/core/ExperienceTable.h"
#include "game/core/Until.h"

namespace game {
namespace {

using platform::LocalDateTime;

TEST(GameClock, EndsOfTheYear) {
    // The day number is month * 30 + day, so 1 January is day 31 and 31 * 86400 = 2678400. 31
    // December is day 12 * 30 + 31 = 391, plus 86399 seconds.
    EXPECT_EQ(gameClockValue({2026, 1, 1, 0, 0, 0}), 2678400);
    EXPECT_EQ(gameClockValue({2026, 12, 31, 23, 59, 59}), 33868799);
}

TEST(GameClock, EveryMonthCountsAsThirtyDays) {
    // The end of February jumps forward; the 31st falls back onto the 1st of the next month.
    EXPECT_EQ(gameClockValue({2026, 3, 1, 0, 0, 0}) - gameClockValue({2026, 2, 28, 23, 59, 59}), 172801);
    // 31 January and 1 February both count as day 61, so the clock runs backwards by almost a day
    // at that midnight. Code that subtracts two clock values can get a negative result there.
    EXPECT_EQ(gameClockValue({2026, 1, 31, 23, 59, 59}) - gameClockValue({2026, 2, 1, 0, 0, 0}), 86399);
    EXPECT_EQ(gameClockValue({2026, 5, 1, 0, 0, 0}) - gameClockValue({2026, 4, 30, 23, 59, 59}), 1);
    // The year is not part of the value: the same date and time a year later gives the same
    // number.
    EXPECT_EQ(gameClockValue({2025, 6, 15, 9, 0, 0}), gameClockValue({2026, 6, 15, 9, 0, 0}));
}

TEST(ExperienceTable, FirstTwentyEntriesAreFixed) {
    const std::vector<int> expected = {0,    20,   30,   50,   80,   130,  210,  340,  550,  890, 940,
                                       1020, 1150, 1360, 1700, 2250, 3140, 4080, 5100, 6250, 7610};
    const std::vector<int> t = buildTargetExp(50, 7);
    // Entries are indexed by level from 0 to 50, which makes 51.
    ASSERT_EQ(t.size(), 51u);
    EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 21), expected);
}

TEST(ExperienceTable, LaterEntriesGrowWithTheLevelAtSceneStart) {
    struct Case {
        int level, entry21, entry50;
    };
    // From entry 21 on, each entry adds 50 times the starting level to the one before. Level 21
    // adds 1050: 7610 + 1050 = 8660, and after 30 such steps 39110. Level 0 adds nothing, so the
    // table stays flat at 7610.
    for (const Case c : {Case{0, 7610, 7610}, Case{21, 8660, 39110}, Case{30, 9110, 52610}}) {
        const std::vector<int> t = buildTargetExp(50, c.level);
        EXPECT_EQ(t[21], c.entry21) << "level " << c.level;
        EXPECT_EQ(t[50], c.entry50) << "level " << c.level;
    }
}

TEST(CountdownText, HoursAndMinutesOnlyWhenNotZero) {
    // Once a larger unit is shown, the smaller ones stay even at zero: 3600 gives "1h0m0s", while
    // 59 has no minutes at all.
    const std::pair<std::int64_t, const char*> cases[] = {
        {3725, "1h2m5s"}, {125, "2m5s"}, {59, "59s"}, {3600, "1h0m0s"}, {60, "1m0s"}, {1, "1s"}, {0, "0s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(countdownText(seconds), text) << seconds;
}

TEST(FinishPrice, FallsWithTheShareLeft) {
    struct Case {
        float remaining;
        float base;
        int price;
    };
    // A 1000 s growth.
    const Case cases[] = {{1000, 10, 10}, {800, 10, 10}, {701, 10, 10}, {700, 10, 7},
                          {600, 10, 7},   {500, 10, 5},  {400, 10, 5},  {300, 10, 3},
                          {100, 10, 3},   {0, 10, 3},    {100, 1, 1},   {900, 0, 1}};
    // A share of exactly 0.7, 0.5 or 0.3 already gets the cheaper price: 701 s costs the full 10,
    // 700 s costs 7. The price does not fall below 1, even when 30% of the base is 0.3 or the base
    // is 0.
    for (const Case& c : cases)
        EXPECT_EQ(finishPrice(1000, c.remaining, c.base), c.price)
            << c.remaining << " s left, base " << c.base;
}

TEST(GrowthPill, CutsHalfButAtLeastThirtySeconds) {
    struct Case {
        int remaining, left, logged;
    };
    // For 40 s, half is 20, so the minimum of 30 is cut and 10 remain. For 20 s the result would
    // be -10 and is raised to 0. The logged value is half of the result before that: 5 for the
    // first, -5 for the second.
    const Case cases[] = {{40, 10, 5}, {20, 0, -5}, {1000, 500, 250}, {60, 30, 15}, {0, 0, -15}};
    for (const Case& c : cases) {
        const GrowthPillCut cut = growthPillCut(c.remaining, 0.5f, 30);
        EXPECT_EQ(cut.remaining, c.left) << c.remaining;
        EXPECT_EQ(cut.logValue, c.logged) << c.remaining;
    }
}

TEST(FactoryTag, OnlyTheNineExactTags) {
    for (const char* tag :
         {"douong", "thucong", "nuongthit", "lonuong", "maythucan", "maysua", "thomay", "nhamay", "daubep"})
        EXPECT_TRUE(Until::checkTagNhamay(tag)) << tag;
    // The match is on the whole text: a capital letter or a trailing space is enough to miss.
    for (const char* tag : {"", "odat", "chuong", "gieng", "Maysua", "MAYSUA", "maysua "})
        EXPECT_FALSE(Until::checkTagNhamay(tag)) << '"' << tag << '"';
}

TEST(FloatingScale, ByZoomBand) {
    // Both edges of the middle range are pinned: size 3 still gives 1, and size 5 still gives 1.6.
    const std::pair<float, float> cases[] = {{2.0f, 1.0f}, {3.0f, 1.0f}, {3.5f, 1.3f}, {4.0f, 1.6f},
                                             {4.5f, 1.6f}, {5.0f, 1.6f}, {5.5f, 1.0f}, {8.0f, 1.0f}};
    for (const auto& [size, scale] : cases) EXPECT_FLOAT_EQ(floatingScaleFor(size), scale) << size;
}

}  // namespace
}  // namespace game
