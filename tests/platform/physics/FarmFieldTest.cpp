/*
 * Runs the farm scene for about a second of frames, ends all overlaps and compares the event
 * totals, first with each other and then with those of a second run. Both runs build their own
 * engine, so equal results mean that the events depend on the scene and the frames alone.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/FarmField.h"
#include "tests/platform/physics/PhysicsHarness.h"

using namespace platform;
using namespace platform::test;

namespace {

struct Sweep {
    EventTotals plots, followers;
    bool operator==(const Sweep&) const = default;
};

// Sweeps for some frames, then hides every follower.
Sweep sweep(int frames) {
    PhysicsHarness h;
    FarmField field = FarmField::build(*h.scene);
    for (int i = 0; i < frames; ++i) h.scene->tick(kFrameMicros);
    // A follower still lying on a plot would leave an enter without its exit. The step after this
    // delivers the missing exits, so it has to come before the totals are taken.
    for (Sweeper* s : field.followers) s->gameObject().setActive(false);
    h.step();
    return {EventTotals::of(field.plots), EventTotals::of(field.followerEvents)};
}

TEST(FarmFieldTest, FollowersSweepingTheFieldGiveBalancedRepeatableEvents) {
    const Sweep first = sweep(60);
    // A lower bound, so that the equalities below cannot hold merely because nothing happened.
    EXPECT_GT(first.plots.enters, 20);
    EXPECT_GT(first.plots.stays, first.plots.enters);
    EXPECT_EQ(first.plots.enters, first.plots.exits) << "every overlap ends once the followers are hidden";
    EXPECT_GT(first.followers.enters, first.plots.enters) << "followers also cross grid cells";
    EXPECT_EQ(sweep(60), first) << "same scene, same frames, same events";
}

}  // namespace
