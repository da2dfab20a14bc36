// The production arithmetic: remaining time, the queue replay and the three time texts.
#include <gtest/gtest.h>

#include "game/factories/FactoryRules.h"

namespace game {
namespace {

TEST(FactoryRules, RemainingTimeNeverExceedsOneDuration) {
    struct Case {
        int start, now, left;
    } cases[] = {{100, 100, 60},
                 {100, 130, 30},
                 {100, 160, 0},
                 {100, 500, 0},
                 // The clock went back: the product restarts rather than waiting longer.
                 {500, 100, 60},
                 {0, 100, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(productionRemaining(60, c.start, c.now), c.left) << c.start << " " << c.now;
}

TEST(FactoryRules, QueueReplayFinishesWhatEndedWhileAway) {
    const auto sixty = [](int) { return 60; };
    // Three products of 60 s started 150 s ago: two done, the third runs since 120 s after the start.
    QueueCatchUp c = catchUpQueue({12, 30, 31}, 1000, 1150, sixty);
    EXPECT_EQ(c.finished, (std::vector<int>{12, 30}));
    EXPECT_EQ(c.headStart, 1120);
    c = catchUpQueue({12, 30, 31}, 1000, 1200, sixty);
    EXPECT_EQ(c.finished, (std::vector<int>{12, 30, 31}));
    c = catchUpQueue({12}, 1000, 1010, sixty);
    EXPECT_TRUE(c.finished.empty());
    EXPECT_EQ(c.headStart, 1000);
    // A start in the future restarts the head from now.
    c = catchUpQueue({12, 30}, 5000, 1000, sixty);
    EXPECT_TRUE(c.finished.empty());
    EXPECT_EQ(c.headStart, 1000);
}

TEST(FactoryRules, EachPlaceKeepsItsOwnTimeFormat) {
    struct Case {
        int t;
        const char *factory, *clock, *popup;
    } cases[] = {
        {3725, "1:2:5", "1:2:5", "1:2:5"}, {125, "2:05", "02:05", "2:5"}, {120, "2:00", "02:00", "2:00"},
        {45, "45", "00:45", "45"},         {5, "5", "00:05", "5"},        {615, "10:15", "10:15", "10:15"}};
    for (const Case& c : cases) {
        EXPECT_EQ(getFormatTime(c.t), c.factory) << c.t;
        EXPECT_EQ(demthoigian(c.t), c.clock) << c.t;
        EXPECT_EQ(popupTime(c.t), c.popup) << c.t;
    }
}

TEST(FactoryRules, PopupScaleFollowsTheZoom) {
    struct Case {
        float size, scale;
    } cases[] = {{3, 1}, {3.5f, 1.3f}, {4, 1.5f}, {5, 1.5f}, {5.5f, 1}, {2, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(infoPopupScale(c.size), c.scale) << c.size;
}

}  // namespace
}  // namespace game
