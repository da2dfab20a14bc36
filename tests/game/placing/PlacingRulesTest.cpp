/*
 * Pins the small placement rules by value, without starting a game: tag against tag, the level
 * needed for another copy, the feed that comes with a new pen, and the arithmetic on rotation,
 * scale and template names. The calls share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "game/placing/PlacingRules.h"

namespace game {
namespace {

TEST(PlacingRules, WhatBlocksWhat) {
    struct Case {
        const char* other;
        const char* own;
        bool blocks;
    };
    // The first tag is the thing touched, the second the object being placed. The same "pets"
    // blocks a decoration or a pen but not a road.
    for (const Case& c :
         {Case{"roadInstan", "hangraoInstan", true}, Case{"hangraoInstan", "roadInstan", true},
          Case{"pets", "roadInstan", false}, Case{"pets", "trangtri", true}, Case{"pets", "chuong", true},
          Case{"odat", "trangtri", true}, Case{"rac", "gieng", true}, Case{"Untagged", "trangtri", false},
          Case{"khicau", "trangtri", false}})
        EXPECT_EQ(checkVachamTag(c.other, c.own), c.blocks) << c.other << " / " << c.own;
}

TEST(PlacingRules, EachCopyOfABuildingNeedsSevenLevelsMore) {
    // With 5 as the starting level the first result is 5 + 7 = 12; given that 12 back, the next is
    // 12 + 7 = 19.
    EXPECT_EQ(nextCopyLevel(false, 0, 5), 12);
    EXPECT_EQ(nextCopyLevel(true, 12, 5), 19);
}

TEST(PlacingRules, StarterFeedByTheFirstTenLettersOfThePen) {
    // Ten letters hold the whole of "1.chuongga" but cut "11.chuongga" to "11.chuongg", so the
    // leading number still tells the two apart. "3.chuong" has just eight letters and gives no
    // feed.
    EXPECT_EQ(starterFeedFor("1.chuongga"), 19);
    EXPECT_EQ(starterFeedFor("11.chuongga"), 23);
    EXPECT_EQ(starterFeedFor("15.chuongbo"), 25);
    EXPECT_EQ(starterFeedFor("3.chuong"), std::nullopt);
}

TEST(PlacingRules, RotationValues) {
    EXPECT_EQ(nextVariant(2, 4), 3);
    EXPECT_EQ(nextVariant(3, 4), 0);
    EXPECT_EQ(flippedScale(1), -1);
    EXPECT_EQ(flippedScale(-1), 1);
    // A stored 0 must become 1, or the object would come back with no width.
    EXPECT_EQ(restoredScale(0), 1);
    EXPECT_EQ(restoredScale(-1), -1);
    EXPECT_EQ(templateName("1.chuongga(Clone)"), "1.chuongga");
    EXPECT_EQ(templateName("well"), "well");
}

}  // namespace
}  // namespace game
