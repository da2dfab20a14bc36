/*
 * Checks when coroutines and delayed calls of a component run, and what ends them. A Runner starts
 * its routines on a scene that the tests tick by hand, and each routine writes to the runner's log
 * when it gets its turn. A routine runs up to its first wait inside startRoutine; after that a
 * tick resumes it once its wait is over. Hiding or destroying the owner ends its routines, while
 * delayed calls survive hiding.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"

using namespace platform;

namespace {

constexpr std::int64_t kFrameMicros = 16667;

class Runner : public Component {
public:
    const char* typeName() const override { return "Runner"; }
    std::vector<std::string> log;

    // Logs the frame number on both sides of the wait, so a test can read off the exact frame in
    // which it resumed.
    Routine waits(float seconds) {
        log.push_back("begin@" + std::to_string(scene().frame()));
        co_await WaitSeconds{seconds};
        log.push_back("end@" + std::to_string(scene().frame()));
    }
    // Writes one line at the start and one for each resumption, so the size of the log counts the
    // turns it got.
    Routine forever() {
        for (;;) {
            log.push_back("tick");
            co_await WaitSeconds{0};
        }
    }
    // The name is taken by value: the coroutine keeps its own copy, while a reference to the
    // caller's temporary would dangle after the first wait.
    Routine named(std::string name, float seconds) {
        co_await WaitSeconds{seconds};
        log.push_back(name);
    }
    // Takes a pointer because the handle is filled in after this routine has started; the zero
    // wait puts off reading it until the next frame.
    Routine stopsThenWaits(RoutineHandle* other) {
        co_await WaitSeconds{0};
        stopRoutine(*other);
        log.push_back("stopper");
    }
    Routine stopsItself() {
        log.push_back("a");
        // Stops the very routine that is running. The body carries on to its next wait and is not
        // resumed from there.
        stopAllRoutines();
        co_await WaitSeconds{0};
        log.push_back("never");
    }
};

struct RoutineTest : ::testing::Test {
    Engine engine;
    Scene scene{engine, "Test"};
    Runner* runner = scene.createObject("r")->addComponent<Runner>();
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndZeroWaitResumesNextFrame) {
    runner->startRoutine(runner->waits(0));
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin@0"}));
    scene.tick(kFrameMicros);
    EXPECT_EQ(runner->log.back(), "end@1");
}

TEST_F(RoutineTest, WaitCountsGameTime) {
    runner->startRoutine(runner->waits(1.0f));
    // 59 ticks make 983,353 microseconds, less than the one second asked for; the 60th brings
    // 1,000,020.
    for (int i = 0; i < 59; ++i) scene.tick(kFrameMicros);
    EXPECT_EQ(runner->log.size(), 1u);
    scene.tick(kFrameMicros);
    EXPECT_EQ(runner->log.back(), "end@60");
}

TEST_F(RoutineTest, StopOneStopAllAndHidingStop) {
    auto h = runner->startRoutine(runner->forever());
    scene.tick(kFrameMicros);
    runner->stopRoutine(h);
    scene.tick(kFrameMicros);
    // One line from the start and one from the first tick; the tick after the stop adds none.
    EXPECT_EQ(runner->log.size(), 2u);

    runner->log.clear();
    runner->startRoutine(runner->forever());
    runner->gameObject().setActive(false);
    // Showing the object again does not bring the routine back, so its one line from the start is
    // all there is.
    runner->gameObject().setActive(true);
    scene.tick(kFrameMicros);
    EXPECT_EQ(runner->log.size(), 1u) << "hiding the object stopped the routine";
    EXPECT_EQ(scene.routines().runningCount(), 0u);
}

// The stop happens during the first step, while startRoutine has not yet returned.
TEST_F(RoutineTest, RoutineThatStopsItselfIsDestroyedSafely) {
    runner->startRoutine(runner->stopsItself());
    scene.tick(kFrameMicros);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"a"}));
}

TEST_F(RoutineTest, DestroyedOwnerEndsRoutinesAndDelayedCalls) {
    int calls = 0;
    runner->startRoutine(runner->forever());
    runner->invokeLater(0.5f, [&] { ++calls; });
    scene.destroy(&runner->gameObject());
    // 60 ticks run about one second, well past the half second at which the call would have been
    // due.
    for (int i = 0; i < 60; ++i) scene.tick(kFrameMicros);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scene.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallsRunInDueOrderEvenWhenHidden) {
    std::vector<int> order;
    // The later call is registered first, so the result shows order by due time and not by
    // registration.
    runner->invokeLater(0.2f, [&] { order.push_back(2); });
    runner->invokeLater(0.1f, [&] { order.push_back(1); });
    runner->gameObject().setActive(false);
    for (int i = 0; i < 20; ++i) scene.tick(kFrameMicros);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, RoutinesDueInOneFrameResumeInStartOrderNotWakeOrder) {
    // 40 ms and 45 ms both fall due in frame 3 (50 ms): the first started goes first.
    runner->startRoutine(runner->named("late", 0.045f));
    runner->startRoutine(runner->named("early", 0.040f));
    // Due at 10 ms, so it resumes in the first frame, before the two that were started earlier but
    // are not due yet.
    runner->startRoutine(runner->named("sooner", 0.010f));
    scene.tick(kFrameMicros);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"sooner"}));
    scene.tick(kFrameMicros);
    scene.tick(kFrameMicros);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"sooner", "late", "early"}));
}

TEST_F(RoutineTest, ZeroWaitNeedsANewFrameEvenWhenGameTimeStands) {
    runner->startRoutine(runner->waits(0));
    // A tick of zero adds no game time but still counts as a new frame, and a zero wait looks at
    // the frame.
    scene.tick(0);
    EXPECT_EQ(runner->log.back(), "end@1");
    runner->log.clear();
    runner->startRoutine(runner->forever());
    for (int i = 0; i < 3; ++i) scene.tick(0);
    EXPECT_EQ(runner->log.size(), 4u) << "once at start, then once a frame";
}

// Both routines are due in the same frame and the stopper was started first, so it gets its turn
// first. The victim, though already due, must be passed over.
TEST_F(RoutineTest, RoutineStoppedByAnEarlierOneInTheSameFrameDoesNotRun) {
    RoutineHandle victim;
    runner->startRoutine(runner->stopsThenWaits(&victim));
    victim = runner->startRoutine(runner->named("victim", 0));
    scene.tick(kFrameMicros);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"stopper"}));
    EXPECT_FALSE(scene.routines().isRunning(victim));
    EXPECT_EQ(scene.routines().runningCount(), 0u);
}

// Four runners start with two routines each. Destroying one and hiding another takes away four of
// the eight. The long wait of an hour keeps "done" from finishing, so a living runner still counts
// two.
TEST_F(RoutineTest, DestroyingOneOwnerLeavesOthersRoutinesAndCalls) {
    std::vector<Runner*> runners{runner};
    for (int i = 0; i < 3; ++i)
        runners.push_back(scene.createObject("r" + std::to_string(i))->addComponent<Runner>());
    int calls = 0;
    for (Runner* r : runners) {
        r->startRoutine(r->named("done", 3600));
        r->startRoutine(r->forever());
        r->invokeLater(0.1f, [&] { ++calls; });
    }
    scene.destroy(&runners[1]->gameObject());
    runners[2]->gameObject().setActive(false);
    for (int i = 0; i < 10; ++i) scene.tick(kFrameMicros);
    EXPECT_EQ(scene.routines().runningCount(), 4u) << "two routines each of the two untouched runners";
    EXPECT_EQ(calls, 3) << "a hidden owner's delayed call still runs, a destroyed one's does not";
    // One line from the start plus one for each of the ten ticks.
    EXPECT_EQ(runners[3]->log.size(), 11u);
}

}  // namespace
