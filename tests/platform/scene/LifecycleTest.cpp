#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "tests/platform/scene/Recorder.h"

using namespace platform;
using platform::test::Recorder;

namespace {

constexpr std::int64_t kFrame = 16667;

struct LifecycleTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>(engine, "Test");

    Recorder* make(const std::string& label, GameObject* parent = nullptr) {
        auto* o = scene->createObject(label, parent);
        auto* r = o->addComponent<Recorder>();
        r->label = label;
        r->log = &log;
        return r;
    }
};

TEST_F(LifecycleTest, LoadedTreeWakesInOrderThenStartsBeforeFirstUpdate) {
    scene->beginLoading();
    auto* a = make("a");
    make("b", &a->gameObject());
    EXPECT_TRUE(log.empty()) << "nothing runs while loading";
    scene->finishLoading();
    scene->tick(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable", "a.start", "b.start",
                                             "a.update", "b.update", "a.late", "b.late"}));
}

TEST_F(LifecycleTest, HidingDisablesChildrenAndShowingEnablesWithoutSecondAwakeOrStart) {
    auto* a = make("a");
    make("b", &a->gameObject());
    scene->tick(kFrame);
    log.clear();
    a->gameObject().setActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"a.disable", "b.disable"}));
    log.clear();
    scene->tick(kFrame);
    EXPECT_TRUE(log.empty()) << "hidden objects get no updates";
    a->gameObject().setActive(true);
    scene->tick(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enable", "b.enable", "a.update", "b.update", "a.late", "b.late"}));
}

TEST_F(LifecycleTest, ObjectCreatedHiddenAwakesOnlyWhenShown) {
    auto* o = scene->createObject("h");
    o->setActive(false);
    auto* r = o->addComponent<Recorder>();
    r->label = "h";
    r->log = &log;
    scene->tick(kFrame);
    EXPECT_TRUE(log.empty());
    o->setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"h.awake", "h.enable"}));
}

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
    EXPECT_EQ(log, (std::vector<std::string>{"a.disable"}));
}

TEST_F(LifecycleTest, LeavingTheSceneDisablesAndDestroysEverything) {
    make("a");
    scene->tick(kFrame);
    log.clear();
    scene.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"a.disable", "a.destroy"}));
}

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
    scene->destroyComponent(a);
    EXPECT_EQ(log, (std::vector<std::string>{"a.disable", "a.destroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene->find("a")->getComponent<Recorder>(), nullptr);
    log.clear();
    scene->tick(kFrame);
    EXPECT_TRUE(log.empty());
}

}  // namespace
