/*
 * Builds scenes from JSON layouts, templates and copies of live objects, then checks the fields,
 * references and error texts that result. The fixture registers Recorder by name, so that layouts
 * can ask for it, and points the recorders' default log at its own. Because the recorders log
 * their awake call with their label, the log also proves that fields were filled in before awake
 * ran. Loading reports bad input as a list of messages, which the tests compare word for word.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneSerializer.h"
#include "tests/platform/scene/Recorder.h"

using namespace platform;
using nlohmann::json;
using platform::test::Recorder;

namespace {

struct SerializerTest : ::testing::Test {
    Engine engine;
    std::vector<std::string> log;
    void SetUp() override {
        // Layouts name components by text, and a name that is not registered is reported as an
        // unknown component type.
        engine.components().add<Recorder>("Recorder");
        Recorder::defaultLog = &log;
    }
    // The static pointer would outlive this fixture's log, and a recorder in a later test would
    // then write into a destroyed vector.
    void TearDown() override { Recorder::defaultLog = nullptr; }
};

TEST_F(SerializerTest, LayoutBuildsObjectsFieldsAndReferences) {
    Scene scene(engine, "T");
    const json layout = json::parse(R"({"objects": [
        {"name": "House", "tag": "nha", "layer": "ground", "position": [1, 2],
         "components": [{"type": "Recorder", "label": "h", "count": 3, "target": "/Board/Sign"}]},
        {"name": "Board", "children": [{"name": "Sign", "active": false}]}
    ]})");
    // Holds back awake until the whole layout is built. House refers to /Board/Sign, which comes
    // later in the list, so the target does not exist yet when House is read.
    scene.beginLoading();
    auto errors = SceneSerializer::loadLayout(scene, layout, "test.json");
    scene.finishLoading();
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* house = scene.find("House");
    auto* r = house->getComponent<Recorder>();
    EXPECT_EQ(r->count, 3);
    EXPECT_EQ(house->layer(), engine.layer("ground"));
    EXPECT_EQ(r->target.get(), scene.find("Board/Sign"));
    EXPECT_FALSE(scene.find("Board/Sign")->activeSelf());
    // The label is "h" and not the default "r", so it had been read from the layout before awake.
    EXPECT_EQ(log, (std::vector<std::string>{"h.awake", "h.enable"}));
}

TEST_F(SerializerTest, BadDefinitionsNameFileObjectAndField) {
    Scene scene(engine, "T");
    // A message goes from the outside in: file, object path, then component and field where they
    // apply. In the last two cases a number stands where text belongs: the object is then reported
    // under the name GameObject, and the component type reads as empty.
    struct Case {
        const char* layout;
        const char* message;
    } cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "t.json: /A: unknown component type \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "count": "x"}]}]})",
         "t.json: /A: Recorder: field \"count\" must be a whole number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "target": "/Missing"}]}]})",
         "t.json: /A: Recorder: field \"target\" names \"/Missing\", which is not in the scene"},
        {R"({"objects": [{"name": "A", "position": "here"}]})",
         "t.json: /A: \"position\" must be [x, y] or [x, y, z]"},
        {R"({"objects": [{"prefab": "ghost"}]})", "t.json: no template named \"ghost\""},
        {R"({"things": []})", "t.json: a scene layout needs an \"objects\" list"},
        // Entries of the wrong kind were uncaught exceptions that ended the program.
        {R"({"objects": [{"name": 7}]})", "t.json: /GameObject: \"name\" must be a text"},
        {R"({"objects": [{"name": "A", "components": [{"type": 7}]}]})",
         "t.json: /A: unknown component type \"\""},
    };
    for (const auto& c : cases) {
        auto errors = SceneSerializer::loadLayout(scene, json::parse(c.layout), "t.json");
        // Exactly one error is expected for each layout, and the fatal assert keeps errors[0] from
        // being read when the list is empty.
        ASSERT_EQ(errors.size(), 1u) << c.layout;
        EXPECT_EQ(errors[0], c.message);
    }
}

// The instance gives a new name, position and count, so count is 9 instead of the template's 1. It
// says nothing about target, which therefore keeps the template's "./Soil". Its child list adds to
// the template's: Soil stays at index 0 and Extra makes two.
TEST_F(SerializerTest, PrefabInstanceOverridesFieldsAndAddsChildren) {
    engine.prefabs().add("plot",
                         json::parse(R"({"name": "Plot", "components": [{"type": "Recorder", "count": 1,
        "target": "./Soil"}], "children": [{"name": "Soil"}]})"));
    Scene scene(engine, "T");
    auto errors = SceneSerializer::loadLayout(
        scene, json::parse(R"({"objects": [{"prefab": "plot", "name": "Plot 7", "position": [3, 0],
        "components": [{"type": "Recorder", "count": 9}], "children": [{"name": "Extra"}]}]})"),
        "t.json");
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* p = scene.find("Plot 7");
    ASSERT_NE(p, nullptr);
    auto* r = p->getComponent<Recorder>();
    EXPECT_EQ(r->count, 9);
    EXPECT_EQ(r->target.get(), p->child(0)) << "./ starts at the template's root";
    EXPECT_EQ(p->childCount(), 2);
}

TEST_F(SerializerTest, CloneCopiesFieldsAndPointsInsideReferencesAtTheCopy) {
    Scene scene(engine, "T");
    auto* templ = scene.createObject("Panel");
    auto* text = scene.createObject("Text", templ);
    auto* r = templ->addComponent<Recorder>();
    r->label = "p";
    r->count = 5;
    // The target lies inside the object to be copied, so the copy must point at its own Text child
    // and not at the original's.
    r->target = text;
    // Drops anything the original logged, so the lines compared below come from the copy alone.
    log.clear();
    auto* copy = scene.instantiate(*templ, Vec3{4, 5, 0});
    auto* cr = copy->getComponent<Recorder>();
    EXPECT_EQ(cr->count, 5);
    EXPECT_EQ(cr->target.get(), copy->child(0));
    EXPECT_FLOAT_EQ(copy->position().x, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"p.awake", "p.enable"})) << "fields are set before awake";
}

// Two copies made in the same frame agree with the template. The tick stands before the change to
// count, since the rule checked here is that a copy made in a later frame takes the template's
// values of that time.
TEST_F(SerializerTest, ACopyMadeInALaterFrameSeesTheTemplateAsItIsThen) {
    Scene scene(engine, "T");
    auto* templ = scene.createObject("Panel");
    auto* r = templ->addComponent<Recorder>();
    r->count = 1;
    auto* first = scene.instantiate(*templ);
    auto* second = scene.instantiate(*templ);
    EXPECT_EQ(first->getComponent<Recorder>()->count, 1);
    EXPECT_EQ(second->getComponent<Recorder>()->count, 1);
    scene.tick(16667);
    r->count = 2;
    EXPECT_EQ(scene.instantiate(*templ)->getComponent<Recorder>()->count, 2);
}

}  // namespace
