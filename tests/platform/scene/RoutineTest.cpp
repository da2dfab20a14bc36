#include <gtest/gtest.h>

#include "platform/scene/Engine.h"

using namespace platform;

namespace {

constexpr std::int64_t kFrame = 16667;

class Runner : public Component {
public:
    const char* typeName() const override { return "Runner"; }
    std::vector<std::string> log;

    Routine waits(float seconds) {
        log.push_back("begin@" + std::to_string(scene().frame()));
        co_await WaitSeconds{seconds};
        log.push_back("end@" + std::to_string(scene().frame()));
    }
    Routine forever() {
        for (;;) {
            log.push_back("tick");
            co_await WaitSeconds{0};
        }
    }
    Routine stopsItself() {
        log.push_back("a");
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
    scene.tick(kFrame);
    EXPECT_EQ(runner->log.back(), "end@1");
}

TEST_F(RoutineTest, WaitCountsGameTime) {
    runner->startRoutine(runner->waits(1.0f));
    for (int i = 0; i < 59; ++i) scene.tick(kFrame);
    EXPECT_EQ(runner->log.size(), 1u);
    scene.tick(kFrame);
    EXPECT_EQ(runner->log.back(), "end@60");
}

TEST_F(RoutineTest, StopOneStopAllAndHidingStop) {
    auto h = runner->startRoutine(runner->forever());
    scene.tick(kFrame);
    runner->stopRoutine(h);
    scene.tick(kFrame);
    EXPECT_EQ(runner->log.size(), 2u);

    runner->log.clear();
    runner->startRoutine(runner->forever());
    runner->gameObject().setActive(false);
    runner->gameObject().setActive(true);
    scene.tick(kFrame);
    EXPECT_EQ(runner->log.size(), 1u) << "hiding the object stopped the routine";
    EXPECT_EQ(scene.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatStopsItselfIsDestroyedSafely) {
    runner->startRoutine(runner->stopsItself());
    scene.tick(kFrame);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"a"}));
}

TEST_F(RoutineTest, DestroyedOwnerEndsRoutinesAndDelayedCalls) {
    int calls = 0;
    runner->startRoutine(runner->forever());
    runner->invokeLater(0.5f, [&] { ++calls; });
    scene.destroy(&runner->gameObject());
    for (int i = 0; i < 60; ++i) scene.tick(kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scene.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallsRunInDueOrderEvenWhenHidden) {
    std::vector<int> order;
    runner->invokeLater(0.2f, [&] { order.push_back(2); });
    runner->invokeLater(0.1f, [&] { order.push_back(1); });
    runner->gameObject().setActive(false);
    for (int i = 0; i < 20; ++i) scene.tick(kFrame);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
