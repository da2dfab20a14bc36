// What a stored value reads as, at the edges of its range.
#include <gtest/gtest.h>

#include <cmath>

#include "game/state/SavedValue.h"

namespace game {
namespace {

TEST(SavedRange, ReadsValuesInsideAsTheyAreAndTheRestByItsRule) {
    struct Case {
        SavedRange range;
        int stored, read;
    };
    // An amount goes to the nearer edge: in 1..50, 51 reads as 50 and 0 as 1. A choice goes to its
    // fallback, 0 unless given: in 0..6, 7 reads as 0, not 6. The fallback may lie outside the
    // range, as -1 does for 0..82. Start times include both limits and read as 0 beyond them.
    const Case cases[] = {
        {SavedRange::amount(), 0, 0},
        {SavedRange::amount(), -1, 0},
        {SavedRange::amount(), INT_MIN, 0},
        {SavedRange::amount(), INT_MAX, INT_MAX},
        {SavedRange::amount(1, 50), 50, 50},
        {SavedRange::amount(1, 50), 51, 50},
        {SavedRange::amount(1, 50), 0, 1},
        {SavedRange::choice(0, 6), 6, 6},
        {SavedRange::choice(0, 6), 7, 0},
        {SavedRange::choice(0, 82, -1), -1, -1},
        {SavedRange::choice(0, 82, -1), 83, -1},
        {SavedRange::startTime(), SavedRange::kStartTimeLimit, SavedRange::kStartTimeLimit},
        {SavedRange::startTime(), -SavedRange::kStartTimeLimit, -SavedRange::kStartTimeLimit},
        {SavedRange::startTime(), INT_MIN, 0},
        {SavedRange::startTime(), INT_MAX, 0},
        {SavedRange::any(), INT_MIN, INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.range.read(c.stored), c.read) << c.stored << " in " << c.range.min << ".." << c.range.max;
}

// Elapsed time is now minus start, so its extremes are the latest clock with the lowest start and
// clock 0 with the highest. Months count as 30 days of 86400 seconds: 31104000 + 2678400 + 86399 =
// 33868799, which leaves ample room below INT_MAX after a limit of 1000000000 is added. The sums
// use 64 bits so that the check itself cannot overflow.
TEST(SavedRange, KeepsNowMinusAnyStartInsideInt) {
    // The latest game clock value: 31 December, 23:59:59.
    constexpr std::int64_t latestClock = 12LL * 2592000 + 31 * 86400 + 86399;
    EXPECT_LE(latestClock + SavedRange::kStartTimeLimit, INT_MAX);
    EXPECT_GE(0 - std::int64_t{SavedRange::kStartTimeLimit}, INT_MIN);
}

TEST(SavedFloatRange, ClampsAndReadsWhatIsNoNumberAsTheFallback) {
    const SavedFloatRange volume = SavedFloatRange::amount(0.0f, 1.0f);
    EXPECT_EQ(volume.read(0.25f), 0.25f);
    EXPECT_EQ(volume.read(3.0f), 1.0f);
    EXPECT_EQ(volume.read(-0.5f), 0.0f);
    // NaN compares false with both edges, so plain clamping would let it through. Infinity is also
    // treated as no number and reads as 0, not as the upper edge 1.
    EXPECT_EQ(volume.read(std::nanf("")), 0.0f);
    EXPECT_EQ(volume.read(INFINITY), 0.0f);
    EXPECT_EQ(SavedFloatRange{}.read(-7.5f), -7.5f);
}

TEST(SavedValueReport, NamesTheKeyTheValueAndWhatItReadsAs) {
    EXPECT_EQ(outsideRangeReport("coin", "-5", "0..2147483647", "0"),
              "save: coin holds -5, outside 0..2147483647; read as 0");
    EXPECT_EQ(wrongTypeReport("level", "string", "int", "1"),
              "save: level holds a string where an int belongs; read as 1");
    EXPECT_EQ(wrongTypeReport("luoinameobj3", "int", "string", "\"\""),
              "save: luoinameobj3 holds an int where a string belongs; read as \"\"");
    // The shortest form is expected, without the trailing zeros std::to_string would give
    // ("0.500000"), since this text goes into the reports.
    EXPECT_EQ(savedFloatText(0.5f), "0.5");
    EXPECT_EQ(savedFloatText(std::nanf("")), "nan");
}

}  // namespace
}  // namespace game
