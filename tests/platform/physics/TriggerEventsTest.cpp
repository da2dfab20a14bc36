/*
 * Runs physics steps over overlapping trigger colliders and compares the exact order of enter,
 * stay and exit lines written by listeners on both objects. The shared pair is built with its
 * colliders apart, so a test first moves the seed onto the plot and then steps. The listeners
 * append to one log, which is emptied between steps so that each expectation covers a single step.
 * Two table tests build a new world for each case, because their actions hide, destroy or reparent
 * objects.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsHarness.h"

using namespace platform;
using namespace platform::test;
using Lines = std::vector<std::string>;

namespace {

// A static plot at the origin and a seed with a rigid body far away, both listening.
struct PlotAndSeed {
    // Must stay the first member: the initialisers of plot and seed call into h, and members are
    // initialised in the order they are declared.
    PhysicsHarness h;
    Lines log;
    BoxCollider2D* plot = h.box("plot", {0, 0});
    CircleCollider2D* seed = h.circle("seed", {5, 0});

    // The seed alone gets a rigid body. That one body is enough for the pair to raise events, and
    // the plot stays static until a test adds a body to it.
    PlotAndSeed() {
        h.listen(plot->gameObject(), log);
        seed->gameObject().addComponent<Rigidbody2D>();
        h.listen(seed->gameObject(), log);
    }
    // Hands over the lines of this step and leaves the log empty, so a line expected after one
    // call cannot satisfy or spoil the next expectation.
    Lines stepAndTake() {
        h.step();
        return std::exchange(log, {});
    }
};

// PlotAndSeed is a separate base so that the table tests can create one per case as a plain local,
// without a gtest fixture.
struct TriggerEventsTest : ::testing::Test, PlotAndSeed {};

// The step that finds a new overlap gives enter and stay together, four lines for two listeners;
// later steps give stay alone. Within each kind the plot is told before the seed. The step after
// the seed has left gives one exit to each side, and the one after that gives nothing.
TEST_F(TriggerEventsTest, RigidBodyMovingOverStaticTriggerEntersStaysAndExitsOnBothSides) {
    EXPECT_EQ(stepAndTake(), Lines{});
    PhysicsHarness::moveTo(*seed, {0.3f, 0});
    EXPECT_EQ(stepAndTake(),
              (Lines{"plot enter seed", "seed enter plot", "plot stay seed", "seed stay plot"}));
    EXPECT_EQ(stepAndTake(), (Lines{"plot stay seed", "seed stay plot"}));
    PhysicsHarness::moveTo(*seed, {0.6f, 0.2f});  // still touching the edge
    EXPECT_EQ(stepAndTake(), (Lines{"plot stay seed", "seed stay plot"}));
    PhysicsHarness::moveTo(*seed, {3, 0});
    EXPECT_EQ(stepAndTake(), (Lines{"plot exit seed", "seed exit plot"}));
    EXPECT_EQ(stepAndTake(), Lines{});
}

TEST_F(TriggerEventsTest, RigidBodyAddedAtRunTimeStartsEventsAndDisablingItEndsThemWithExits) {
    // The body stays attached but disabled, which has to count the same as having none.
    seed->gameObject().getComponent<Rigidbody2D>()->setEnabled(false);
    PhysicsHarness::moveTo(*seed, {0, 0});
    EXPECT_EQ(stepAndTake(), Lines{}) << "two colliders without a rigid body stay silent";

    // This time the body goes on the plot, while the seed's own stays disabled. The colliders
    // already overlap, so gaining a body is what starts the pair, with a normal enter.
    auto* body = plot->gameObject().addComponent<Rigidbody2D>();
    EXPECT_EQ(stepAndTake(),
              (Lines{"plot enter seed", "seed enter plot", "plot stay seed", "seed stay plot"}));
    body->setEnabled(false);
    EXPECT_EQ(stepAndTake(), (Lines{"plot exit seed", "seed exit plot"}));
    EXPECT_EQ(stepAndTake(), Lines{});
}

// Each case starts from an overlap that has already been reported, ends it in its own way and
// expects the exits in the next step. A disabled collider's object is still active and hears its
// exit; a hidden or destroyed object does not, so just the other side reports. The second, empty
// step shows that exits are not repeated.
TEST(TriggerEventsCases, LeavingTheWorldGivesExitsToWhoeverIsStillActive) {
    struct Case {
        const char* name;
        std::function<void(PlotAndSeed&)> act;
        Lines exits;
    };
    const std::vector<Case> cases = {
        {"seed collider disabled",
         [](auto& t) { t.seed->setEnabled(false); },
         {"plot exit seed", "seed exit plot"}},
        {"plot collider disabled",
         [](auto& t) { t.plot->setEnabled(false); },
         {"plot exit seed", "seed exit plot"}},
        {"seed hidden", [](auto& t) { t.seed->gameObject().setActive(false); }, {"plot exit seed"}},
        {"plot's parent hidden",
         [](auto& t) {
             GameObject* field = t.h.object("field", {0, 0});
             // The plot itself is not switched off here: it becomes inactive through its parent,
             // so the check has to look at the whole chain of parents.
             t.plot->gameObject().setParent(field);
             field->setActive(false);
         },
         {"seed exit plot"}},
        {"seed destroyed at once",
         [](auto& t) { t.h.scene->destroyImmediate(&t.seed->gameObject()); },
         {"plot exit seed"}},
        {"seed destroyed at the end of the frame",
         [](auto& t) {
             t.h.scene->destroy(&t.seed->gameObject());
             t.h.scene->tick(kFrameMicros);  // the destruction happens here, maybe after one more step
             // If the tick ran a physics step before the destruction, that step logged stay lines
             // for the pair. They are dropped so that just the exit from the next step is
             // compared.
             t.log.clear();
         },
         {"plot exit seed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotAndSeed t;
        PhysicsHarness::moveTo(*t.seed, {0, 0});
        // The pair must be known as overlapping before the action, or there would be nothing to
        // exit from. The enter and stay lines of this step are then cleared.
        t.h.step();
        t.log.clear();
        c.act(t);
        EXPECT_EQ(t.stepAndTake(), c.exits);
        EXPECT_EQ(t.stepAndTake(), Lines{});
    }
}

// Both seeds lie on the plot, so one step has two pairs to deliver. The plot's handler destroys
// the other object during enter, before that object has had its own enter line.
TEST_F(TriggerEventsTest, HandlerDestroyingTheOtherObjectIsSafeAndLaterPairsStillRun) {
    // Regression: a handler destroying the object of a pair still in the snapshot must not leave
    // the rest of the delivery reading freed colliders.
    auto* seed2 = h.circle("seed2", {0, 0.1f});
    seed2->gameObject().addComponent<Rigidbody2D>();
    h.listen(seed2->gameObject(), log);
    plot->gameObject().getComponent<TriggerLog>()->onEnter = [this](Collider2D& other) {
        h.scene->destroyImmediate(&other.gameObject());
    };
    PhysicsHarness::moveTo(*seed, {0, 0});
    // For each pair the plot's enter is the one line left: the seed's enter and both stay lines
    // are skipped because one side is gone. The second pair is still delivered after the first was
    // cut short.
    EXPECT_EQ(stepAndTake(), (Lines{"plot enter seed", "plot enter seed2"}))
        << "once a side is gone, its pair gives no more events in this step";
    EXPECT_EQ(stepAndTake(), (Lines{"plot exit seed", "plot exit seed2"}));
    EXPECT_EQ(stepAndTake(), Lines{});
}

TEST_F(TriggerEventsTest, HandlerDisablingTheOtherColliderActsOnce) {
    int acted = 0;
    // The handler disables the seed while the first stay is being delivered. The seed's object is
    // still active, so it gets its stay line, and the next step turns the pair into exits. No
    // second stay reaches the handler, which keeps acted at 1.
    plot->gameObject().getComponent<TriggerLog>()->onStay = [&](Collider2D& other) {
        ++acted;
        other.setEnabled(false);
    };
    PhysicsHarness::moveTo(*seed, {0, 0});
    EXPECT_EQ(stepAndTake(),
              (Lines{"plot enter seed", "seed enter plot", "plot stay seed", "seed stay plot"}))
        << "an event under way still reaches both sides";
    EXPECT_EQ(stepAndTake(), (Lines{"plot exit seed", "seed exit plot"}));
    EXPECT_EQ(stepAndTake(), Lines{});
    EXPECT_EQ(acted, 1);
}

TEST_F(TriggerEventsTest, DisabledAndReenabledWithinAFrameExitsThenEntersAgain) {
    PhysicsHarness::moveTo(*seed, {0, 0});
    h.step();
    log.clear();
    // Both calls fall between two steps, so the overlap looks the same before and after. The
    // toggle must still be noticed: one step gives the two exits first, then enter and stay as for
    // a new pair.
    seed->setEnabled(false);
    seed->setEnabled(true);
    EXPECT_EQ(stepAndTake(), (Lines{"plot exit seed", "seed exit plot", "plot enter seed", "seed enter plot",
                                    "plot stay seed", "seed stay plot"}));
}

TEST(TriggerEventsCases, WhichPairsRaiseEvents) {
    struct Case {
        const char* name;
        std::function<void(PhysicsHarness&, GameObject& a, GameObject& b)> arrange;
        bool events;
    };
    // The lambdas take auto& parameters, so the type of a and b is dependent and addComponent
    // needs the template keyword before it.
    const std::vector<Case> cases = {
        {"no rigid body on either side", [](auto&, auto&, auto&) {}, false},
        {"a rigid body on one side", [](auto&, auto& a, auto&) { a.template addComponent<Rigidbody2D>(); },
         true},
        {"a rigid body on both sides",
         [](auto&, auto& a, auto& b) {
             a.template addComponent<Rigidbody2D>();
             b.template addComponent<Rigidbody2D>();
         },
         true},
        {"a rigid body on a parent of one side",
         [](auto& h, auto& a, auto&) {
             GameObject* carrier = h.object("carrier", {0, 0});
             carrier->addComponent<Rigidbody2D>();
             a.setParent(carrier);
         },
         true},
        {"both sides carried by the same rigid body",
         [](auto& h, auto& a, auto& b) {
             // With one body above both sides the pair belongs to a single body and stays silent,
             // although each side taken alone would have a rigid body to count.
             GameObject* carrier = h.object("carrier", {0, 0});
             carrier->addComponent<Rigidbody2D>();
             a.setParent(carrier);
             b.setParent(carrier);
         },
         false},
        {"a disabled rigid body",
         [](auto&, auto& a, auto&) { a.template addComponent<Rigidbody2D>()->setEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsHarness fresh;
        Lines events;
        auto* a = fresh.box("a", {0, 0});
        auto* b = fresh.circle("b", {0.2f, 0});
        fresh.listen(a->gameObject(), events);
        fresh.listen(b->gameObject(), events);
        c.arrange(fresh, a->gameObject(), b->gameObject());
        // The colliders overlap from the start, and the table asks just whether anything was
        // logged. The exact lines and their order are left to the tests above.
        fresh.step();
        fresh.step();
        EXPECT_EQ(!events.empty(), c.events);
    }
}

// Disabling the listener component does not mute it: the four lines are the same as for an enabled
// one. Silencing an object takes its collider or its active state instead.
TEST_F(TriggerEventsTest, DisabledListenerStillHearsEvents) {
    auto* listener = seed->gameObject().getComponent<TriggerLog>();
    listener->setEnabled(false);
    PhysicsHarness::moveTo(*seed, {0, 0});
    EXPECT_EQ(stepAndTake(),
              (Lines{"plot enter seed", "seed enter plot", "plot stay seed", "seed stay plot"}));
}

}  // namespace
