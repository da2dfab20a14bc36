// The arithmetic of plots: stages by seconds left, the countdowns from saved starts, plot prices.
#include <gtest/gtest.h>

#include "game/crops/GrowthRules.h"

namespace game {
namespace {

struct StageCase {
    bool tree, grown;
    int timeCay, timeClock, stage;
};

class GrowingStage : public ::testing::TestWithParam<StageCase> {};

TEST_P(GrowingStage, PicksThePictureForTheSecondsLeft) {
    const StageCase& c = GetParam();
    EXPECT_EQ(growingStage(c.tree, c.grown, c.timeCay, c.timeClock), c.stage)
        << "T=" << c.timeCay << " R=" << c.timeClock
        << (c.tree ? (c.grown ? " grown tree" : " young tree") : " crop");
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, GrowingStage,
    ::testing::Values(
        // A 30 s crop: thirds.
        StageCase{false, false, 30, 30, 1}, StageCase{false, false, 30, 20, 1},
        StageCase{false, false, 30, 19, 2}, StageCase{false, false, 30, 10, 2},
        StageCase{false, false, 30, 9, 3}, StageCase{false, false, 30, 1, 3},
        // A 20 s crop: T/3 = 6 drops the remainder, so the stages change at 14 and 8.
        StageCase{false, false, 20, 14, 1}, StageCase{false, false, 20, 13, 2},
        StageCase{false, false, 20, 8, 2}, StageCase{false, false, 20, 7, 3},
        // A 100 s tree on its first growth: fifths.
        StageCase{true, false, 100, 100, 1}, StageCase{true, false, 100, 80, 1},
        StageCase{true, false, 100, 79, 2}, StageCase{true, false, 100, 60, 2},
        StageCase{true, false, 100, 59, 3}, StageCase{true, false, 100, 40, 3},
        StageCase{true, false, 100, 39, 4}, StageCase{true, false, 100, 20, 4},
        StageCase{true, false, 100, 19, 5}, StageCase{true, false, 100, 1, 5},
        // A grown tree regrowing: the full tree, then the fruiting one in the second half.
        StageCase{true, true, 100, 66, 4}, StageCase{true, true, 100, 50, 4},
        StageCase{true, true, 100, 49, 5}, StageCase{true, true, 100, 1, 5}));

TEST(RipeStage, IsTheFourthPictureOfACropAndTheSixthOfATree) {
    EXPECT_EQ(ripeStage(false), 4);
    EXPECT_EQ(ripeStage(true), 6);
}

TEST(GrowthRemaining, CountsFromTheSavedStart) {
    EXPECT_EQ(growthRemaining(30, 1000, 1000), 30);
    EXPECT_EQ(growthRemaining(30, 1000, 1012), 18);
    EXPECT_EQ(growthRemaining(30, 1000, 1030), 0);
    EXPECT_EQ(growthRemaining(30, 1000, 1100), -70);  // long ripe: below zero, still ripe
}

TEST(GrowthRemaining, RipensAtOnceFromAStartOfZeroOrInTheFuture) {
    // Finished with diamonds or planted by the tutorial.
    EXPECT_LE(growthRemaining(1800, 0, 15000000), 0);
    // The clock turned back, or the new year: the crop counts as ripe.
    EXPECT_EQ(growthRemaining(30, 33868000, 2678400), 0);
}

TEST(GrowthRemaining, StaysInRangeForADamagedStart) {
    // Regression: a start of INT_MIN made the elapsed time overflow an int.
    EXPECT_LT(growthRemaining(30, -2147483647 - 1, 33868799), 0);
}

TEST(WitherRemaining, IsHalfTheGrowthTimeFromTheHarvest) {
    // A 600 s tree harvested at G withers at G + 300.
    const int g = 15552000;
    EXPECT_EQ(witherRemaining(600, g, g), 300);
    EXPECT_EQ(witherRemaining(600, g, g + 299), 1);
    EXPECT_EQ(witherRemaining(600, g, g + 300), 0);
    EXPECT_EQ(witherRemaining(601, g, g), 300);
}

// Regression: a tree harvested at 23:30 on a 31st was withered at 00:10, when the clock had
// fallen back below the harvest; it now waits its whole time again from the reading.
TEST(WitherRemaining, StartsAgainWhenTheClockFellBack) {
    const int g = 15552000;
    EXPECT_EQ(witherRemaining(600, g, g - 5), 300);
    EXPECT_EQ(witherRemaining(10800, 7 * 2592000 + 31 * 86400 + 84600, 8 * 2592000 + 86400 + 600), 5400);
}

TEST(WateredStart, CountsAThirdOfTheGrowthAsDone) {
    // Watered at G + 100, a 600 s tree ripens at G + 100 + 400.
    const int g = 15552000;
    const int start = wateredStart(g + 100, 600);
    EXPECT_EQ(start, g + 100 - 200);
    EXPECT_EQ(growthRemaining(600, start, g + 100), 400);
    EXPECT_EQ(growthRemaining(600, start, g + 500), 0);
    EXPECT_EQ(wateredStart(g, 100), g - 33);
}

TEST(PlotPrice, GrowsWithThePlotsBought) {
    const int bought[] = {0, 1, 2, 9};
    const int coin[] = {20, 40, 60, 200};
    const int gem[] = {1, 2, 3, 10};
    for (std::size_t i = 0; i < std::size(bought); ++i) {
        EXPECT_EQ(coinPriceOfPlot(bought[i]), coin[i]) << bought[i] << " bought";
        EXPECT_EQ(gemPriceOfPlot(bought[i]), gem[i]) << bought[i] << " bought";
    }
}

}  // namespace
}  // namespace game
