/*
 * Runs command scripts against the small "Test" scene and checks the exit code and message they
 * give, the saved preferences, the game clock and the files they write. A script goes in through
 * game.run; the components of the scene note in the preference store what reached them, and the
 * tests read those keys back. Time is counted in frames of 16667 microseconds, so expected
 * durations come from frame counts and not from the speed of the machine. A preference write
 * becomes lasting once a frame has run, which the restart and kill checks depend on.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/store/PreferenceStore.h"
#include "tests/platform/headless/HeadlessFixture.h"

using namespace platform;

namespace {

using test::HeadlessTest;

// Parses without exceptions: a file that is missing or is not JSON gives a discarded value, which
// equals no expected document, so a comparison with it fails as an ordinary check.
nlohmann::json readJson(const std::string& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Label is a Text, which takes no pointer by default, so the tap lands on Send, which it covers.
// Send has no ClickCounter of its own; the click is counted by the one on Canvas, with argument 0
// because btnSendClick names none.
TEST_F(HeadlessTest, TapOnALabelReachesTheButtonAboveItThroughRealInput) {
    auto r = game.run("tap name:Canvas/Send/Label");
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(game.prefs().getString("lastClick"), "canvas:btnSendClick(0)");
    // Matches are numbered from zero, so #1 is TabB, whose own counter "b" answers in place of the
    // one on Canvas. All counters share the key clicks, so a click handled twice would show here
    // as 3.
    r = game.run("tap button:btnTabClick(1)#1");
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(game.prefs().getString("lastClick"), "b:btnTabClick(1)");
    EXPECT_EQ(game.prefs().getInt("clicks"), 2);
}

// The scripts name a place by object, by world point and by screen pixel. At 72 pixels a unit
// around the centre (640, 360), Plot 1 at (3, 2) is at 640 + 216 = 856 and 360 - 144 = 216, so the
// first and last case touch the same spot.
TEST_F(HeadlessTest, TapOnTheWorldReachesTheColliderUnderIt) {
    const struct {
        const char* script;
        const char* tapped;
    } cases[] = {{"tap tag:odat#1", "Plot 1"}, {"tap -3,2", "Plot 0"}, {"tap screen:856,216", "Plot 1"}};
    for (const auto& c : cases) {
        // Emptied so that a tap which reaches no collider leaves "" and cannot be judged by the
        // name an earlier case wrote.
        game.prefs().setString("worldTap", "");
        auto r = game.run(c.script);
        ASSERT_TRUE(r) << r.message;
        EXPECT_EQ(game.prefs().getString("worldTap"), c.tapped) << c.script;
    }
}

TEST_F(HeadlessTest, HoldsAndDragsTakeTheirTime) {
    auto r = game.run("hold name:Canvas/Pad 1");
    ASSERT_TRUE(r) << r.message;
    // The tolerance is one frame, about 17 ms, because a press and a release take effect on frame
    // boundaries.
    EXPECT_NEAR(game.prefs().getInt("heldMs"), 1000, 17);
    EXPECT_EQ(game.prefs().getInt("drags"), 0) << "a hold does not move";

    const std::int64_t before = game.engine().gameMicros();
    // Pad spans x 440 to 840, so the pointer leaves it on the way through 900 to 1000. Pad still
    // receives the end of the drag and stores the x where it ended.
    r = game.run("drag name:Canvas/Pad screen:900,560 screen:1000,560 0.5");
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(game.prefs().getInt("drags"), 1);
    EXPECT_EQ(game.prefs().getInt("dragEnd"), 1000);
    // Half a second of movement and two more frames make 533334 microseconds, give or take one
    // frame.
    EXPECT_NEAR(static_cast<double>(game.engine().gameMicros() - before), 0.5e6 + 2 * 16667, 16667);

    // The same gesture in separate steps: the pointer stays down from press to release, also
    // through the wait. Both moves belong to one drag, so drags goes from 1 to 2.
    r = game.run("press name:Canvas/Pad\nmove screen:700,560\nwait 0.2\nmove screen:800,560\nrelease");
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(game.prefs().getInt("drags"), 2);
    EXPECT_EQ(game.prefs().getInt("dragEnd"), 800);
}

TEST_F(HeadlessTest, WaitsAndFramesRunTheVirtualClock) {
    const std::int64_t frames = game.engine().frameCount();
    auto r = game.run("wait 1\nframes 3\nkey back");
    ASSERT_TRUE(r) << r.message;
    // One second is 60 frames, "frames 3" adds three, and the key command takes the remaining two.
    // Keeper still counts a single back press, since it asks for the frame of the press and not
    // whether the key is held.
    EXPECT_EQ(game.engine().frameCount() - frames, 60 + 3 + 2);
    EXPECT_EQ(game.prefs().getInt("back"), 1);
    // Setting the clock does not stop it: two seconds of frames carry it on from 18:00:00 to
    // 18:00:02.
    r = game.run("clock 2026-12-24T18:00:00\nwait 2");
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(game.engine().clock().now().toString(), "2026-12-24T18:00:02");
}

// Exit code 1 stands for an expectation that does not hold or a target that cannot be touched, 2
// for a script that cannot be carried out, such as an unknown command. Script lines count from 1.
// A key that was never saved fails even against 0, although getInt would read it as 0. Messages
// are compared whole, so a new command or a changed wording must be entered here too.
TEST_F(HeadlessTest, FailedStepsPrintTheLineWhatWasExpectedAndWhatWasFound) {
    game.prefs().setInt("coin", 3);
    game.prefs().setFloat("volumemusic", 0.5f);
    const struct {
        const char* script;
        int exitCode;
        const char* message;
    } cases[] = {
        {"wait 0\nexpect-pref coin 5", 1, "script:2: expect-pref coin 5\n  expected: 5\n  found: 3 (int)"},
        {"expect-pref gem 0", 1,
         "script:1: expect-pref gem 0\n  expected: 0\n  found: no key \"gem\" in the save"},
        {"expect-pref volumemusic 1", 1,
         "script:1: expect-pref volumemusic 1\n  expected: 1\n  found: 0.5 (float)"},
        {"expect-text name:Canvas/Title \"Bye farm\"", 1,
         "script:1: expect-text name:Canvas/Title \"Bye farm\"\n  expected: \"Bye farm\"\n  found: \"Hello "
         "farm\""},
        {"expect-text name:Keeper Hi", 1,
         "script:1: expect-text name:Keeper Hi\n  expected: \"Hi\"\n  found: no Text on name:Keeper"},
        {"expect-active name:Canvas/Hidden true", 1,
         "script:1: expect-active name:Canvas/Hidden true\n  expected: true\n  found: false"},
        {"expect-active text:Secret true", 1,
         "script:1: expect-active text:Secret true\n  expected: true\n  found: false (0 active matches)"},
        {"expect-scene MainMenu", 1,
         "script:1: expect-scene MainMenu\n  expected: scene \"MainMenu\"\n  found: scene \"Test\""},
        {"tap button:btnNope", 1, "script:1: tap button:btnNope\n  no active object matches button:btnNope"},
        {"tap name:Canvas/Hidden", 1,
         "script:1: tap name:Canvas/Hidden\n  name:Canvas/Hidden shows nowhere on screen, so it cannot be "
         "touched"},
        {"release", 2, "script:1: release\n  the pointer is not down: press first"},
        {"wait 1\nfly", 2,
         "script:2: unknown command \"fly\"; the commands are wait, frames, tap, press, move, "
         "release, drag, hold, key, clock, restart, kill, background, foreground, screenshot, "
         "dump-prefs, dump-scene, set-pref, expect-pref, expect-text, expect-active, expect-scene, "
         "expect-log, ads"},
    };
    // One game serves all the cases in turn, so none may leave behind what a later one relies on:
    // "release" fails as expected only while the pointer is up.
    for (const auto& c : cases) {
        const auto r = game.run(c.script);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.script;
        EXPECT_EQ(r.message, c.message);
    }
}

TEST_F(HeadlessTest, ExpectationsThatHoldPass) {
    // Widened to a double, 0.1f is about 0.1000000015, so "expect-pref volumemusic 0.1" passes
    // only if the comparison allows for float precision.
    game.prefs().setFloat("volumemusic", 0.1f);
    // Quotes keep a key with a space in one piece. The object of button:btnSendClick has no Text
    // itself, so expect-text has to find "Send" in its Label child. Hidden passes with false under
    // both selectors: by name it is found inactive, by text it is not matched.
    auto r = game.run(
        "set-pref \"odatOdat dat3\" int 1\n"
        "expect-pref \"odatOdat dat3\" 1\n"
        "expect-pref volumemusic 0.1\n"
        "set-pref name string \"Bé Na\"\n"
        "expect-pref name \"Bé Na\"\n"
        "expect-text button:btnSendClick Send\n"
        "expect-active name:Canvas/Title true\n"
        "expect-active name:Canvas/Hidden false\n"
        "expect-active text:Secret false\n"
        "expect-scene Test\n");
    EXPECT_TRUE(r) << r.message;
}

TEST_F(HeadlessTest, CommittedWritesSurviveRestartAndKillUncommittedOnlyRestart) {
    const struct {
        const char* how;
        bool pendingSurvives;
        int destroyed;
    } cases[] = {{"restart", true, 1}, {"kill", false, 0}};
    // The frame between the two writes commits the first and leaves the second pending. A restart
    // keeps both and runs Keeper's onDestroy, hence destroyed is 1; a kill drops the pending one
    // and runs no onDestroy.
    for (const auto& c : cases) {
        // The restart case leaves pending saved and destroyed at 1, which would break the false
        // and 0 that the kill case expects.
        game.prefs().deleteAll();
        game.frames(1);
        auto r = game.run(std::string("set-pref committed int 1\nframes 1\nset-pref pending int 2\n") +
                          c.how + "\nexpect-pref committed 1\nexpect-scene Test");
        ASSERT_TRUE(r) << c.how << ": " << r.message;
        EXPECT_EQ(game.prefs().hasKey("pending"), c.pendingSurvives) << c.how;
        EXPECT_EQ(game.prefs().getInt("destroyed"), c.destroyed) << c.how;
    }
}

TEST_F(HeadlessTest, DumpsShowThePrefsAndTheObjectTree) {
    const std::string dir = game.dataDir();
    game.prefs().setFloat("volumemusic", 0.1f);
    auto r = game.run("set-pref coin int 1000\nset-pref who string Lan\ndump-prefs " + dir +
                      "/prefs.json\ndump-scene " + dir + "/scene.json");
    ASSERT_TRUE(r) << r.message;
    const auto prefs = readJson(dir + "/prefs.json");
    // The whole document is compared, so an extra key fails too. The float has to be written as
    // 0.1 and not with the digits it gains as a double.
    EXPECT_EQ(prefs, nlohmann::json::parse(R"({"coin": {"type": "int", "value": 1000},
        "volumemusic": {"type": "float", "value": 0.1}, "who": {"type": "string", "value": "Lan"}})"));

    const auto scene = readJson(dir + "/scene.json");
    EXPECT_EQ(scene["scene"], "Test");
    ASSERT_TRUE(scene["objects"].is_array());
    // The indexes below follow the order of the layout: camera, Canvas, Plot 0, Plot 1, Keeper.
    // Moving an object there means changing them here.
    EXPECT_EQ(scene["objects"].size(), 5u);
    const auto& canvas = scene["objects"][1];
    EXPECT_EQ(canvas["name"], "Canvas");
    EXPECT_EQ(canvas["components"][0]["type"], "Canvas");
    EXPECT_EQ(canvas["components"][1]["fields"]["label"], "canvas");
    const auto& send = canvas["children"][1];
    EXPECT_EQ(send["name"], "Send");
    EXPECT_EQ(send["components"][2]["type"], "Button");
    EXPECT_EQ(send["components"][2]["fields"]["handler"], "btnSendClick");
    // Left, top, width and height in pixels: Send is centred on (640 - 400, 360) = (240, 360), and
    // taking off half of 200 by 80 gives (140, 320).
    EXPECT_EQ(send["screenRect"], nlohmann::json::parse("[140, 320, 200, 80]"));
    EXPECT_EQ(send["children"][0]["text"], "Send");
    const auto& hidden = canvas["children"][5];
    EXPECT_EQ(hidden["active"], false);
    // An inactive object is still listed, but it has no place on screen, so its rectangle is null.
    EXPECT_TRUE(hidden["screenRect"].is_null());
    const auto& plot = scene["objects"][2];
    EXPECT_EQ(plot["tag"], "odat");
    EXPECT_EQ(plot["sprite"], "map/plot_odat");
    EXPECT_EQ(plot["position"], nlohmann::json::parse("[-3, 2, 0]"));
    EXPECT_TRUE(scene["persistent"].is_array());
}

// Saved keys and strings are outside input: bytes that are not UTF-8 must not stop the dump.
TEST_F(HeadlessTest, DumpsOfKeysAndStringsThatAreNotUtf8ShowReplacementCharacters) {
    const std::string dir = game.dataDir();
    // 0xff never occurs in UTF-8, and 0xe0 opens a sequence that "n" cannot continue. Each becomes
    // one U+FFFD and the letters around it stay.
    game.prefs().setString("name\xff", std::string("L\xe0n"));
    auto r = game.run("dump-prefs " + dir + "/prefs.json");
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(readJson(dir + "/prefs.json"),
              nlohmann::json::parse(R"({"name\ufffd": {"type": "string", "value": "L\ufffdn"}})"));
}

TEST_F(HeadlessTest, ScreenshotHoldsThePicture) {
    const std::string file = game.dataDir() + "/shot.png";
    auto r = game.run("screenshot " + file);
    ASSERT_TRUE(r) << r.message;
    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order as red, green, blue, alpha on every machine, whatever format the
    // file loads as, so the pixel reader can take bytes 0 to 2.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the next check, because a failed ASSERT leaves the test at once.
    SDL_FreeSurface(s);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 1280);
    EXPECT_EQ(rgba->h, 720);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by pitch and not by width times 4, since a surface may pad its rows.
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const auto background = pixel(5, 5);
    EXPECT_EQ(pixel(240, 340), (std::array<int, 3>{0x3a, 0x8a, 0x3a})) << "the Send button's colour";
    EXPECT_NE(pixel(640, 560), background) << "the pad";
    EXPECT_NE(pixel(856, 216), background) << "a plot";
    SDL_FreeSurface(rgba);

    // The folder is not created on demand: the step fails with code 1 and names the path.
    r = game.run("screenshot /nonexistent-folder/shot.png");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.message.find("cannot write the screenshot \"/nonexistent-folder/shot.png\""),
              std::string::npos)
        << r.message;
}

TEST_F(HeadlessTest, FixtureStepsTheGameAndReadsItsState) {
    game.wait(0.5);
    // The frame at the start counts too: 30 frames for the half second and that one make 31.
    EXPECT_EQ(game.engine().gameMicros(), 31 * 16667) << "one frame at the start, thirty for half a second";
    EXPECT_EQ(game.find("button:btnSendClick"), game.scene()->find("Canvas/Send"));
    EXPECT_EQ(game.find("tag:odat#5"), nullptr);
    EXPECT_EQ(game.sceneJson()["objects"][0]["name"], "Main Camera");
    game.prefs().setInt("kept", 1);
    game.frames(1);
    game.prefs().setInt("lost", 1);
    game.kill();
    EXPECT_TRUE(game.prefs().hasKey("kept"));
    EXPECT_FALSE(game.prefs().hasKey("lost"));
    EXPECT_EQ(game.prefsJson()["kept"]["value"], 1);

    // Copied now, because the folder is asked about after game has handed over its ownership.
    const std::string dir = game.dataDir();
    {
        // The inner scope ends the new owner before the folder check. After the move, game must
        // not be used in this test again.
        HeadlessGame moved(std::move(game));
        EXPECT_TRUE(moved.run("tap button:btnSendClick\nexpect-pref clicks 1"));
    }
    EXPECT_FALSE(std::filesystem::exists(dir)) << "the new owner removes the data folder";
}

TEST_F(HeadlessTest, AdsAndAppStateCanBeDrivenFromAScript) {
    auto r = game.run(
        "ads rewarded loads false\nads rewarded showSeconds 2\nbackground\nframes 1\nforeground\nframes 1");
    ASSERT_TRUE(r) << r.message;
    EXPECT_FALSE(game.session().ads().def().rewarded.loads);
    EXPECT_EQ(game.session().ads().def().rewarded.showSeconds, 2.0f);
    EXPECT_EQ(game.session().ads().appState(), AppState::Foreground);
    r = game.run("restart");
    ASSERT_TRUE(r) << r.message;
    EXPECT_FALSE(game.session().ads().def().rewarded.loads) << "a restart keeps the script's ads settings";
}

}  // namespace
