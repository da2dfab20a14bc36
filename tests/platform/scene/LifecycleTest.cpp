/*
 * Drives a scene by hand and compares the order of lifecycle calls that Recorder components write
 * to one log. Most tests build objects, tick once so that the first-time calls are over, clear the
 * log and then check a single change. Others check references after destruction, transforms,
 * lookup, the active state of objects and the order of updates. Some changes act at once and
 * others wait for a tick, so where the tick stands in a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/Engine.h"
#include "tests/platform/scene/Recorder.h"

using namespace platform;
using platform::test::Recorder;

namespace {

// One frame in microseconds, rounded up from a sixtieth of a second, so 60 ticks make 1,000,020
// and just pass a full second.
constexpr std::int64_t kFrame = 16667;

struct LifecycleTest : ::testing::Test {
    Engine engine;
    // Declared before scene so that it is destroyed after it: a scene that goes away still sends
    // disable and destroy calls, and the recorders write them here.
    std::vector<std::string> log;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>(engine, "Test");

    // Label and log are set after addComponent returns, so a call made inside addComponent is not
    // recorded. Tests that need the awake line create the object while loading or hidden.
    Recorder* make(const std::string& label, GameObject* parent = nullptr) {
        auto* o = scene->createObject(label, parent);
        auto* r = o->addComponent<Recorder>();
        r->label = label;
        r->log = &log;
        return r;
    }
};

// Awake and enable come as a pair for each component, parent before child, while start waits for
// the first tick. Within the tick each stage finishes for all components before the next begins:
// both starts, both updates, then both late updates.
TEST_F(LifecycleTest, LoadedTreeWakesInOrderThenStartsBeforeFirstUpdate) {
    scene->beginLoading();
    auto* a = make("a");
    make("b", &a->gameObject());
    EXPECT_TRUE(log.empty()) << "nothing runs while loading";
    scene->finishLoading();
    scene->tick(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable", "a.start",
                                             "b.start", "a.update", "b.update", "a.late", "b.late"}));
}

TEST_F(LifecycleTest, HidingDisablesChildrenAndShowingEnablesWithoutSecondAwakeOrStart) {
    auto* a = make("a");
    make("b", &a->gameObject());
    scene->tick(kFrame);
    log.clear();
    // The disable calls reach the whole subtree inside setActive, before any tick. After showing
    // again the log holds enable but no awake or start, since both already ran around the first
    // tick.
    a->gameObject().setActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a.disable", "b.disable"}));
    log.clear();
    scene->tick(kFrame);
    EXPECT_TRUE(log.empty()) << "hidden objects get no updates";
    a->gameObject().setActive(true);
    scene->tick(kFrame);
    EXPECT_EQ(log,
              (std::vector<std::string>{"a.enable", "b.enable", "a.update", "b.update", "a.late", "b.late"}));
}

TEST_F(LifecycleTest, ObjectCreatedHiddenAwakesOnlyWhenShown) {
    auto* o = scene->createObject("h");
    // Hidden before the component is added, so that awake is held back. The tick does not release
    // it; setActive(true) does, and it runs awake and enable before returning.
    o->setActive(false);
    auto* r = o->addComponent<Recorder>();
    r->label = "h";
    r->log = &log;
    scene->tick(kFrame);
    EXPECT_TRUE(log.empty());
    o->setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"h.awake", "h.enable"}));
}

// A Ref turns false once its target is gone, so the two refs show when the object and its
// component really go: not at the destroy call, but by the end of the next tick.
TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndClearsReferences) {
    auto* a = make("a");
    Ref<GameObject> ref(&a->gameObject());
    Ref<Recorder> cref(a);
    scene->destroy(&a->gameObject());
    EXPECT_TRUE(ref) << "still there during the frame";
    scene->tick(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(log.back(), "a.destroy");
}

TEST_F(LifecycleTest, DelayedDestroyHappensAfterItsGameTime) {
    auto* a = make("a");
    Ref<GameObject> ref(&a->gameObject());
    scene->destroy(&a->gameObject(), 2.0f);
    // 119 ticks make 1,983,373 microseconds, short of the 2 seconds asked for; the 120th brings
    // 2,000,040 and the object goes in that frame.
    for (int i = 0; i < 119; ++i) scene->tick(kFrame);
    EXPECT_TRUE(ref);
    scene->tick(kFrame);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ComponentDisabledGetsNoUpdateButKeepsItsObject) {
    auto* a = make("a");
    scene->tick(kFrame);
    log.clear();
    a->setEnabled(false);
    scene->tick(kFrame);
    // The tick adds nothing: neither update nor late update reaches a disabled component.
    EXPECT_EQ(log, (std::vector<std::string>{"a.disable"}));
}

// Resetting the pointer runs the scene's destructor, which must still give a live component its
// disable before its destroy.
TEST_F(LifecycleTest, LeavingTheSceneDisablesAndDestroysEverything) {
    make("a");
    scene->tick(kFrame);
    log.clear();
    scene.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

// World x is 10 + 2 * 1 = 12 and world y is 0 + 2 * 1 = 2. Setting world x to 0 works back through
// the parent: (0 - 10) / 2 = -5. Leaving the parent keeps the world values, so the parent's scale
// of 2 moves into the child's own local scale.
TEST_F(LifecycleTest, TransformComposesThroughParents) {
    auto* p = scene->createObject("p");
    p->setLocalPosition({10, 0, 0});
    p->setLocalScale({2, 2, 1});
    auto* c = scene->createObject("c", p);
    c->setLocalPosition({1, 1, 0});
    EXPECT_FLOAT_EQ(c->position().x, 12);
    EXPECT_FLOAT_EQ(c->position().y, 2);
    c->setPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(c->localPosition().x, -5);
    c->setParent(nullptr);
    EXPECT_FLOAT_EQ(c->position().x, 0);
    EXPECT_FLOAT_EQ(c->localScale().x, 2) << "world scale is kept when moved to the root";
}

TEST_F(LifecycleTest, FindByPathTagAndChildIndex) {
    auto* a = scene->createObject("a");
    auto* b = scene->createObject("b", a);
    b->setTag("odat");
    scene->createObject("c", a);
    EXPECT_EQ(scene->find("a/b"), b);
    EXPECT_EQ(scene->findWithTag("odat"), b);
    // Children keep the order in which they were created, so index 1 is the second one.
    EXPECT_EQ(a->child(1)->name(), "c");
    b->setActive(false);
    EXPECT_EQ(scene->findWithTag("odat"), nullptr) << "tag search sees active objects only";
}

}  // namespace

namespace {

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObjectAndIsNoLongerFound) {
    auto* a = make("a");
    scene->tick(kFrame);
    log.clear();
    Ref<Recorder> ref(a);
    // Unlike destroy on an object, this acts at once: both calls are logged and the Ref is false
    // before any tick, while the object stays in the scene.
    scene->destroyComponent(a);
    EXPECT_EQ(log, (std::vector<std::string>{"a.disable", "a.destroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene->find("a")->getComponent<Recorder>(), nullptr);
    log.clear();
    scene->tick(kFrame);
    EXPECT_TRUE(log.empty());
}

}  // namespace

namespace {

// The cached active state against the definition: active itself, every parent too, not destroyed.
bool activeByDefinition(const GameObject& o) {
    // Asked first because the walk below looks just at activeSelf and would not notice a destroyed
    // object.
    if (o.isDestroyed()) return false;
    for (const GameObject* p = &o; p; p = p->parent())
        if (!p->activeSelf()) return false;
    return true;
}

// Applies one change after another to the same small tree, so each step starts from the state the
// last one left. After each step the stored answer of every remaining object is compared with the
// slow walk, which ties a mismatch to the step that caused it.
TEST_F(LifecycleTest, ActiveStateFollowsActivationReparentingAndDestruction) {
    GameObject* a = scene->createObject("a");
    GameObject* b = scene->createObject("b", a);
    GameObject* c = scene->createObject("c", b);
    GameObject* hidden = scene->createObject("hidden");
    hidden->setActive(false);
    // Tells the loop when c has been destroyed, so that it stops comparing c after the last step.
    Ref<GameObject> keepC(c);
    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"hide the top", [&] { a->setActive(false); }},
        {"hide the middle too", [&] { b->setActive(false); }},
        {"show the top again", [&] { a->setActive(true); }},
        {"show the middle again", [&] { b->setActive(true); }},
        {"move the middle under a hidden object", [&] { b->setParent(hidden); }},
        {"show that object", [&] { hidden->setActive(true); }},
        {"move the middle back to the root", [&] { b->setParent(nullptr); }},
        {"hide the bottom, then move it under the hidden top",
         [&] {
             // The top is hidden before c moves under it, so c has to take over the inactive state
             // from its new parent at the moment of the move.
             a->setActive(false);
             c->setParent(a);
         }},
        {"destroy the bottom", [&] { scene->destroyImmediate(c); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        for (GameObject* o : {a, b, hidden})
            EXPECT_EQ(o->activeInHierarchy(), activeByDefinition(*o)) << o->name();
        if (keepC) {
            EXPECT_EQ(c->activeInHierarchy(), activeByDefinition(*c));
        }
    }
    EXPECT_FALSE(c->activeInHierarchy()) << "destroyed this frame, still allocated";
}

TEST_F(LifecycleTest, FrameListsFollowOrderEnablingAndNewComponents) {
    auto* a = make("a");
    auto* b = make("b");
    auto* c = make("c", &a->gameObject());
    scene->tick(kFrame);
    // Keeps just the update lines of the last tick, since enable, start and late lines would blur
    // the order under test, and empties the log.
    const auto updates = [&] {
        std::vector<std::string> u;
        for (const auto& line : log)
            if (line.ends_with(".update")) u.push_back(line);
        log.clear();
        return u;
    };
    using Lines = std::vector<std::string>;
    // Updates run depth first through the tree: c is a child of a and so comes before b, although
    // it was created later. Moving, reordering, enabling and adding must each show in the very
    // next tick. A destroyed object still updates in the frame of the call, and its child c goes
    // with it afterwards.
    const struct {
        const char* step;
        std::function<void()> act;
        Lines expected;
    } steps[] = {
        {"nothing changed", [] {}, {"a.update", "c.update", "b.update"}},
        {"the child moves to the other object",
         [&] { c->gameObject().setParent(&b->gameObject()); },
         {"a.update", "b.update", "c.update"}},
        {"the first object goes last",
         [&] { a->gameObject().setSiblingIndex(1); },
         {"b.update", "c.update", "a.update"}},
        {"a component is disabled", [&] { b->setEnabled(false); }, {"c.update", "a.update"}},
        {"and enabled again", [&] { b->setEnabled(true); }, {"b.update", "c.update", "a.update"}},
        {"a component is added",
         [&] { make("d", &a->gameObject()); },
         {"b.update", "c.update", "a.update", "d.update"}},
        {"an object is destroyed",
         [&] { scene->destroy(&b->gameObject()); },
         {"b.update", "c.update", "a.update", "d.update"}},
        {"after it went", [] {}, {"a.update", "d.update"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        log.clear();
        s.act();
        scene->tick(kFrame);
        EXPECT_EQ(updates(), s.expected);
    }
}

}  // namespace
