/*
 * Runs whole game sessions on temporary data folders and checks what outlives the end of a run. A
 * session is started, written to and then restarted, killed or destroyed, and the save is read
 * back either from the new run or from the reopened file. The difference under test is that a
 * restart leaves the scene properly and saves, while a kill falls back to the last commit. Other
 * tests check start failures and how the session wires sound, web pages and ads into the engine. A
 * session has to be started before its store or engine is used.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/app/AppLoop.h"
#include "platform/app/SoundFolderAudio.h"
#include "tests/platform/app/SessionFixture.h"

using namespace platform;
using platform::test::TempDir;
using platform::test::testSessionDef;

namespace {

// Steps the loop without input. A frame is 16667 microseconds, about a sixtieth of a second, so 60
// calls make one second of game time.
void runFrames(AppLoop& loop, int n) {
    std::vector<InputEvent> none;
    for (int i = 0; i < n; ++i) loop.frame(16667, none);
}

TEST(GameSessionTest, RestartKeepsEveryWriteAndKillOnlyCommittedOnes) {
    const struct {
        const char* name;
        bool kill;
    } cases[] = {{"restart", false}, {"kill", true}};
    for (const auto& c : cases) {
        // Declared before the session so that it is destroyed after it: a session still saves
        // while it ends, and the folder has to exist then.
        TempDir dir;
        GameSession session(testSessionDef(dir.path()));
        ASSERT_TRUE(session.start()) << session.error();
        AppLoop loop(session);
        session.store().setInt("committed", 1);
        runFrames(loop, 1);  // the frame loop commits what the frame wrote
        // Written after the last frame, so no commit has covered it when the run ends.
        session.store().setInt("pending", 2);
        ASSERT_TRUE(c.kill ? session.kill() : session.restart()) << session.error();
        EXPECT_EQ(session.store().getInt("committed"), 1) << c.name;
        // A restart saves the uncommitted key and a kill loses it, hence the negated flag.
        EXPECT_EQ(session.store().hasKey("pending"), !c.kill) << c.name;
        // A clean leave runs every onDestroy and saves what it wrote; a kill runs none.
        EXPECT_EQ(session.store().getInt("destroyed"), c.kill ? 0 : 1) << c.name;
        EXPECT_EQ(session.engine().scene()->name(), "Test");
    }
}

TEST(GameSessionTest, StopSavesTheDestroyHooksWrites) {
    TempDir dir;
    {
        // The inner scope ends the session, and with it the live run, before the save is opened
        // again below.
        GameSession session(testSessionDef(dir.path()));
        ASSERT_TRUE(session.start());
        session.store().setInt("destroyed", 100);  // never committed: lost with the killed run
        session.kill();  // its hooks run only when the session ends, into that same dropped save
    }
    auto reopened = PreferenceStore::open(dir.path() + "/save.db");
    ASSERT_TRUE(reopened.store);
    // The new run finds no count, so its hook writes 0 + 1 = 1. The killed run's hook computes 100
    // + 1 = 101, but into the dropped save.
    EXPECT_EQ(reopened.store->getInt("destroyed"), 1) << "only the live run's leave is saved, not 101";
}

// Guards against a killed run's music playing on under the new run.
TEST(GameSessionTest, KillClosesTheKilledRunsSoundDevice) {
    // Counts open devices through its constructor and destructor; the overrides do just enough to
    // satisfy the interface.
    struct Device : AudioDevice {
        int* alive;
        explicit Device(int* a) : alive(a) { ++*alive; }
        ~Device() override { --*alive; }
        bool loadEffect(int, const std::string&) override { return true; }
        bool loadMusic(int, const std::string&) override { return true; }
        void playEffect(int, float) override {}
        void stopEffect(int) override {}
        bool isEffectPlaying(int) const override { return false; }
        void setEffectVolume(int, float) override {}
        void playMusic(int, float) override {}
        void setMusicVolume(float) override {}
        void pauseAll(bool) override {}
    };
    // Declared before the session because the last device's destructor still writes to it when the
    // session ends.
    int alive = 0;
    TempDir dir;
    SessionDef def = testSessionDef(dir.path());
    def.makeAudio = [&alive] { return std::make_unique<Device>(&alive); };
    GameSession session(def);
    ASSERT_TRUE(session.start());
    ASSERT_TRUE(session.kill());
    // Two would mean that the killed run still holds its device, zero that the new run never made
    // one.
    EXPECT_EQ(alive, 1) << "only the new run's device is open";
}

TEST(GameSessionTest, DeviceClockCarriesOnAcrossRestarts) {
    TempDir dir;
    GameSession session(testSessionDef(dir.path()));
    ASSERT_TRUE(session.start());
    AppLoop loop(session);
    // 120 frames of 16667 microseconds are 2.00004 seconds, so the clock goes from 09:00:00 to
    // 09:00:02.
    runFrames(loop, 120);
    ASSERT_TRUE(session.restart());
    EXPECT_EQ(session.engine().clock().now().toString(), "2026-06-15T09:00:02");
    // A time set by hand survives even a kill, unlike uncommitted save data: the clock belongs to
    // the device, not to the run.
    session.engine().clock().set({2026, 6, 16, 8, 0, 0});
    ASSERT_TRUE(session.kill());
    EXPECT_EQ(session.engine().clock().now().toString(), "2026-06-16T08:00:00");
}

TEST(GameSessionTest, StartFailuresSayWhatWentWrong) {
    TempDir dir;
    const std::string file = dir.path() + "/not-a-folder";
    // A plain file stands where the data folder should be, so no save can be opened beneath it.
    std::ofstream(file) << "x";
    GameSession blocked(testSessionDef(file));
    EXPECT_FALSE(blocked.start());
    EXPECT_EQ(blocked.failure(), GameSession::Failure::Save);
    EXPECT_NE(blocked.error().find(file), std::string::npos) << blocked.error();

    // The data folder is good this time, which leaves the unknown scene as the reason for the
    // failure.
    SessionDef def = testSessionDef(dir.path());
    def.startScene = "Moon";
    GameSession noScene(def);
    EXPECT_FALSE(noScene.start());
    EXPECT_EQ(noScene.failure(), GameSession::Failure::Scene);
    EXPECT_EQ(noScene.error(), "the game has no scene named \"Moon\"");
    EXPECT_FALSE(noScene.running());
}

TEST(GameSessionTest, SoundsAreFoundInTheSoundFolderAndMayNotClimbOutOfIt) {
    TempDir dir;
    GameSession session(testSessionDef(dir.path()));
    ASSERT_TRUE(session.start());
    AudioDevice& audio = *session.engine().audio();
    // Relative names are looked up in the build's sound folder before they reach the recording
    // device.
    audio.loadEffect(0, "tap.wav");
    audio.loadEffect(1, "../secret.wav");
    const auto& calls = session.recordingAudio()->calls();
    ASSERT_EQ(calls.size(), 1u) << "the climbing name never reaches the device";
    EXPECT_EQ(calls[0].path, AssetPaths::ofThisBuild().sound + "/tap.wav");
    SoundFolderAudio folder(audio, "/snd");
    EXPECT_EQ(folder.resolve("music/a.wav"), "/snd/music/a.wav");
    EXPECT_EQ(folder.resolve("/abs/b.wav"), "/abs/b.wav");
    // The path is judged as a whole: "a/.." cancels out and the second ".." then leaves the
    // folder, so the result is empty.
    EXPECT_EQ(folder.resolve("a/../../b.wav"), "");
}

TEST(GameSessionTest, WithoutABrowserPagesAreLoggedAndOnlyHttpsAccepted) {
    TempDir dir;
    GameSession session(testSessionDef(dir.path()));
    ASSERT_TRUE(session.start());
    // Opening counts as successful even though the page is merely written to the log.
    EXPECT_TRUE(session.engine().openUrl("https://play.google.com/store/apps/details?id=a.b"));
    EXPECT_FALSE(session.engine().openUrl("file:///etc/passwd"));
    const auto& log = session.engine().logLines();
    // Starting may log lines of its own, so the test reads from the end; this check also keeps
    // size() - 2 from wrapping below zero.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "open url: https://play.google.com/store/apps/details?id=a.b");
    EXPECT_EQ(log.back(), "refused url: file:///etc/passwd");
}

TEST(GameSessionTest, AdsSettingsComeFromTheContentFolder) {
    TempDir dir;
    GameSession session(testSessionDef(dir.path()));
    ASSERT_TRUE(session.start());
    EXPECT_TRUE(session.ads().settings().testMode);
    // The engine and the session have to share one ads object, or game code would talk to ads that
    // the session does not drive.
    EXPECT_EQ(session.engine().ads(), &session.ads());
    EXPECT_FALSE(session.ads().settings().unitFor(AdKind::Rewarded).empty());
}

}  // namespace
