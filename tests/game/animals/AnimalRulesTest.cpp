/*
 * Checks the animal rules as plain functions, with no game started: the time left on a product, a
 * clock that fell back, and the reward and sound tables.
 */
#include <gtest/gtest.h>

#include "game/animals/AnimalRules.h"

namespace game {
namespace {

// The time left is the duration less the time since the start, held between 0 and the duration:
// 600 - (1599 - 1000) = 1.
TEST(AnimalRules, RemainingTimeCountsFromTheStartAndNeverPassesAFullTime) {
    struct Case {
        int duration, start, now, remaining;
        const char* what;
    };
    const Case cases[] = {
        {600, 1000, 1000, 600, "just fed"},
        {600, 1000, 1599, 1, "one second left"},
        {600, 1000, 1600, 0, "done"},
        {600, 1000, 1700, 0, "done a while ago"},
        {600, 0, 1000, 0, "finished with diamonds"},
        {600, 5000, 1000, 600, "the clock went back: a full time, not more"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(productionRemaining(c.duration, c.start, c.now), c.remaining) << c.what;
    EXPECT_TRUE(clockFellBack(5000, 1000));
    // Equal times are no step back.
    EXPECT_FALSE(clockFellBack(1000, 1000));
}

TEST(AnimalRules, PetRewardsAndAnimalSoundsByTable) {
    const int pills[] = {2, 3, 5, 7, 9, 15};
    for (int id = 0; id < 6; ++id) EXPECT_EQ(petReward(id), pills[id]) << id;
    // Ids outside the table earn nothing, and an unknown animal has sound -1.
    EXPECT_EQ(petReward(6), 0);
    EXPECT_EQ(petReward(-1), 0);
    EXPECT_EQ(animalSound("Chicken"), 5);
    EXPECT_EQ(animalSound("Brown beef"), 25);
    EXPECT_EQ(animalSound("Goat"), 24);
    EXPECT_EQ(animalSound("Dog"), -1);
}

}  // namespace
}  // namespace game
