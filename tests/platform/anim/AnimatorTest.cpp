/*
 * Drives animators from small JSON controllers and checks the state they are in and the pose they
 * leave on the object. The fixture writes the controllers to a temporary folder, points the engine
 * at it and ticks a scene frame by frame, so clip times can be worked out exactly. The tests cover
 * transitions by clip end, bool and trigger, loops put to rest, and finished clips that no longer
 * write their pose. Two further tests need no files: one feeds broken JSON straight to the parser,
 * the other switches a skeleton's named pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/scene/Engine.h"
#include "platform/view/SpriteRenderer.h"

using namespace platform;
using nlohmann::json;

namespace {

// One frame at 60 per second, in microseconds.
constexpr std::int64_t kFrame = 16667;

// "open" passes to "shown" by itself when its clip ends, "hiden" moves between "shown" and
// "hidden", and "close" works from any state, "closed" included. Nothing leads out of "closed" but
// that same trigger. Alpha keys run from 0 to 1, while the picture's colour runs from 0 to 255.
const char* kDialog = R"({
  "entry": "open",
  "states": {
    "open":   {"duration": 0.2, "tracks": [{"property": "scale", "keys": [[0, 0.5], [0.2, 1]]}]},
    "shown":  {"duration": 0},
    "closed": {"duration": 0.3, "tracks": [{"property": "alpha", "keys": [[0, 1], [0.3, 0]]}]},
    "hidden": {"duration": 0.1, "tracks": [{"property": "position", "keys": [[0, [0, 0]], [0.1, [-2, 0]]]}]}
  },
  "transitions": [
    {"from": "open", "to": "shown", "afterClip": true},
    {"from": "any", "to": "closed", "trigger": "close"},
    {"from": "shown", "to": "hidden", "bool": "hiden", "is": true},
    {"from": "hidden", "to": "shown", "bool": "hiden", "is": false}
  ]})";

// A looping sway and a one-shot fade on the same kind of object.
const char* kSway = R"({
  "entry": "idle",
  "states": {"idle": {"duration": 2, "loop": true, "tracks": [{"property": "scale", "keys": [[0, 1], [1, 2], [2, 1]]}]}},
  "transitions": []})";
const char* kFade = R"({
  "entry": "fade",
  "states": {"fade": {"duration": 1, "tracks": [{"property": "alpha", "keys": [[0, 1], [1, 0]]}]}},
  "transitions": []})";

// The scene is built from the engine, so the engine must stay declared before it. SetUp runs after
// both exist, but before a test names a controller, which is when the files are needed.
struct AnimatorTest : ::testing::Test {
    Engine engine;
    std::string dir = ::testing::TempDir() + "anim_test_content";
    void SetUp() override {
        std::filesystem::create_directories(dir + "/animators");
        // The file's name without its extension is what Animator::controller takes. The unnamed
        // stream closes at the end of the statement, so the file is complete before anything reads
        // it.
        std::ofstream(dir + "/animators/dialog.json") << kDialog;
        std::ofstream(dir + "/animators/sway.json") << kSway;
        std::ofstream(dir + "/animators/fade.json") << kFade;
        engine.setAssetDirs(dir, dir);
    }
    Scene scene{engine, "T"};
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a float product just under a whole
        // number does not lose one: 0.3 s gives 18 frames, 0.05 s gives 3.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) scene.tick(kFrame);
    }
    // An object with a picture and the dialog's animator, enabled after the controller is named.
    struct Dialog {
        GameObject* object;
        SpriteRenderer* picture;
        Animator* animator;
    };
    Dialog dialog() {
        auto* o = scene.createObject("dlg");
        auto* sr = o->addComponent<SpriteRenderer>();
        auto* a = o->addComponent<Animator>();
        a->controller = "dialog";
        // Components added after creation wake at once; reload the controller through a fresh enable.
        o->setActive(false);
        o->setActive(true);
        return {o, sr, a};
    }
};

TEST_F(AnimatorTest, EntryClipPlaysThenTriggerAndBoolDriveTransitions) {
    const auto [o, sr, a] = dialog();
    EXPECT_EQ(a->currentState(), "open");
    run(0.3f);
    EXPECT_EQ(a->currentState(), "shown");
    // "shown" has no tracks, so the scale is the last key "open" left behind.
    EXPECT_FLOAT_EQ(o->localScale().x, 1);

    a->setBool("hiden", true);
    run(0.2f);
    EXPECT_EQ(a->currentState(), "hidden");
    EXPECT_NEAR(o->localPosition().x, -2, 1e-4);
    a->setBool("hiden", false);
    run(0.05f);
    EXPECT_EQ(a->currentState(), "shown");

    a->setTrigger("close");
    run(0.4f);
    EXPECT_EQ(a->currentState(), "closed");
    EXPECT_EQ(sr->color.a, 0);
}

TEST_F(AnimatorTest, RestingLoopsHoldTheirPoseWhileOneShotClipsPlayOn) {
    auto animated = [&](const char* name, const char* controller) {
        auto* o = scene.createObject(name);
        o->addComponent<SpriteRenderer>();
        o->addComponent<Animator>()->controller = controller;
        o->setActive(false);
        o->setActive(true);
        return o;
    };
    GameObject* grass = animated("grass", "sway");
    GameObject* puff = animated("puff", "fade");
    run(0.5f);
    const float swayed = grass->localScale().x;
    // Halfway between the keys 1 at 0 s and 2 at 1 s.
    EXPECT_NEAR(swayed, 1.5f, 0.02f);

    engine.setLoopsResting(true);
    run(0.4f);
    EXPECT_FLOAT_EQ(grass->localScale().x, swayed) << "the sway holds where it was";
    // The fade has run 0.5 + 0.4 = 0.9 s, which leaves a tenth of 255, about 25.
    EXPECT_NEAR(puff->getComponent<SpriteRenderer>()->color.a, 25, 2) << "a one-shot clip still plays out";

    engine.setLoopsResting(false);
    run(0.25f);
    // The clip resumes at 0.5 s and reaches 0.75 s, hence 1.75. Had its clock run on during the
    // rest, it would be at 1.15 s, on the way down, with a scale of 1.85.
    EXPECT_NEAR(grass->localScale().x, 1.75f, 0.02f) << "and goes on from there";
}

TEST_F(AnimatorTest, AFinishedClipRestsUntilABoolOrATriggerChanges) {
    const auto [o, sr, a] = dialog();
    a->setTrigger("close");
    run(0.4f);
    ASSERT_EQ(sr->color.a, 0);
    sr->color.a = 128;  // the clip is over: nothing puts its last pose back
    a->setBool("hiden", false);
    run(0.1f);
    EXPECT_EQ(sr->color.a, 128) << "a bool set to the value it had changes nothing";
    // The state is "closed" already; the "any" transition enters it again and restarts its clip.
    a->setTrigger("close");
    run(0.1f);
    EXPECT_GT(sr->color.a, 0);
    EXPECT_LT(sr->color.a, 255) << "the trigger plays the state again from its start";
    // With the 0.1 s above this passes the clip's 0.3 s, so the alpha set by hand to 128 is back
    // at 0 because the clip ran to its end.
    run(0.3f);
    EXPECT_EQ(sr->color.a, 0);
}

TEST(AnimatorControllerTest, BrokenControllersNameTheProblem) {
    // Each input holds a single fault and must give exactly one message, opening with the file
    // name passed to parse. The last four leave out "entry" and are not blamed for it, so it is
    // optional. The final text comes from the JSON library itself and must follow its wording.
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({})", "a.json: an animator needs a \"states\" object"},
        {R"({"states": {"a": {}}, "entry": "b"})", "a.json: entry state \"b\" does not exist"},
        {R"({"states": {"a": {"tracks": [{"property": "wobble"}]}}})",
         "a.json: state \"a\": unknown property \"wobble\""},
        {R"({"states": {"a": {}}, "transitions": [{"to": "x", "trigger": "t"}]})",
         "a.json: a transition goes to unknown state \"x\""},
        {R"({"states": {"a": {"tracks": [{"property": "scale", "keys": [[0]]}]}}})",
         "a.json: state \"a\": a \"scale\" key must be [time, value]"},
        // A wrong kind of entry was an uncaught exception that ended the program.
        {R"({"states": {"a": {"duration": "long"}}})",
         "a.json: [json.exception.type_error.302] type must be number, but is string"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        EXPECT_EQ(AnimatorController::parse(json::parse(c.json), "a.json", errors), nullptr);
        // Fatal, since the next line reads the first error.
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_EQ(errors[0], c.message);
    }
}

TEST(SkeletonAnimationTest, NamedAnimationShowsItsPictureAndReportsItself) {
    Engine engine;
    Scene scene(engine, "T");
    auto* o = scene.createObject("cow");
    auto* sr = o->addComponent<SpriteRenderer>();
    auto* sk = o->addComponent<SkeletonAnimation>();
    // The two lists go by position: "eat" is second, so it shows the second sprite.
    sk->animations = {"stand", "eat"};
    sk->sprites = {"animals/cow_stand", "animals/cow_eat"};
    sk->setAnimation("eat", true);
    EXPECT_EQ(sk->currentAnimation(), "eat");
    EXPECT_EQ(sr->sprite, "animals/cow_eat");
    sk->setAnimation("stand", true);
    EXPECT_EQ(sr->sprite, "animals/cow_stand");
}

}  // namespace
