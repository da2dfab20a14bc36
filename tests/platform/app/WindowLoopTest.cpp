/*
 * Runs the window loop against a fake window and a fake clock to check pacing, idling and when a
 * picture is presented. Time advances solely when the loop asks the window to wait, so seconds of
 * play pass at once and the frame counts are repeatable. A test schedules events by time, runs the
 * loop until a quit event or its hook stops it, and then inspects frame counts, waits and
 * presents. Further tests cover the picture held on screen while the game starts, and the
 * comparison that tells whether two draw lists are the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/app/AppLoop.h"
#include "platform/app/DrawListCompare.h"
#include "platform/app/FirstPictureHold.h"
#include "platform/app/WindowLoop.h"
#include "tests/platform/app/SessionFixture.h"

using namespace platform;
using platform::test::TempDir;
using platform::test::testSessionDef;

namespace {

// Microseconds in a millisecond: event times are in microseconds, waits in milliseconds.
constexpr std::int64_t kMs = 1000;

// A window on a fake clock: waiting moves the clock; events come at their times.
struct FakeWindow : WindowBackend {
    std::int64_t now = 0;
    std::vector<std::pair<std::int64_t, InputEvent>> events;  // by time
    std::vector<int> waits;
    int presents = 0;

    // Events may be added in any order. The stable sort keeps those with equal times in the order
    // they were added.
    void at(std::int64_t t, InputEvent e) {
        events.emplace_back(t, e);
        std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.first < b.first; });
    }
    std::function<void()> onPoll;
    void pollEvents(std::vector<InputEvent>& out, int waitMs) override {
        // Runs before the clock moves, so a test sees the state left by the frame before.
        if (onPoll) onPoll();
        waits.push_back(waitMs);
        if (waitMs > 0) {
            const std::int64_t until = now + waitMs * kMs;
            // An event cuts the wait short, as a real window would: waiting 100 ms from 0 with an
            // event at 40 ms stops at 40. The max keeps an overdue event from turning the clock
            // back.
            const bool early = !events.empty() && events.front().first <= until;
            now = early ? std::max(now, events.front().first) : until;
        }
        while (!events.empty() && events.front().first <= now) {
            out.push_back(events.front().second);
            events.erase(events.begin());
        }
    }
    void present(const DrawList&) override { ++presents; }
    // The desktop loses the picture once the clock passes this (uncovered).
    std::int64_t loseAt = -1;
    // Reports a loss once and then disarms itself; a negative loseAt means that no loss is
    // planned.
    bool takeLostPicture() override {
        if (loseAt < 0 || now < loseAt) return false;
        loseAt = -1;
        return true;
    }
    int drawableWidth() const override { return 1280; }
    int drawableHeight() const override { return 720; }
};

// Member order matters: the loop refers to the session and the session saves into dir, so they are
// destroyed in the reverse order. The loop is made in SetUp because the session has to be started
// first.
struct WindowLoopTest : ::testing::Test {
    TempDir dir;
    GameSession session{testSessionDef(dir.path())};
    FakeWindow window;
    std::unique_ptr<AppLoop> loop;

    void SetUp() override {
        ASSERT_TRUE(session.start()) << session.error();
        loop = std::make_unique<AppLoop>(session);
    }
    void run() {
        // Just the clock is replaced; pacing keeps the defaults, which are what these tests
        // measure.
        WindowLoopDef def;
        def.nowMicros = [this] { return window.now; };
        WindowLoop(*loop, window, def).run();
    }
    // Gives -1 when no run is live, so that a range check fails instead of the engine being
    // touched.
    std::int64_t frames() const { return session.running() ? session.engine().frameCount() : -1; }
};

TEST_F(WindowLoopTest, StillPictureSlowsToIdleAndIsPresentedOnce) {
    window.at(3000 * kMs, WindowInput{WindowInput::Kind::Quit});
    run();
    EXPECT_TRUE(loop->quitRequested());
    // 15 quick frames, then about ten a second.
    EXPECT_GE(frames(), 30);
    // Fifteen frames at sixty a second take 0.25 s, and the other 2.75 s at ten a second add about
    // 27. That makes some 42, well inside 30 to 60.
    EXPECT_LE(frames(), 60);
    EXPECT_EQ(window.presents, 1) << "an unchanged picture is never presented again";
    EXPECT_EQ(*std::max_element(window.waits.end() - 4, window.waits.end()), 100)
        << "sleeping between idle frames";
}

TEST_F(WindowLoopTest, InputKeepsFullPaceButNeverAboveSixtyFrames) {
    // A move every 2 ms, far more often than frames may come. The remainder shifts x each time
    // (10, 15, 13, ...), so every event is a real movement.
    for (std::int64_t t = 0; t < 1000 * kMs; t += 2 * kMs)
        window.at(t, PointerInput{PointerInput::Phase::Move, 0, 10.0f + static_cast<float>(t % 7), 10});
    window.at(1000 * kMs, WindowInput{WindowInput::Kind::Quit});
    run();
    EXPECT_GE(frames(), 55);
    // One second at sixty a second, with one more allowed for the frame at the very start.
    EXPECT_LE(frames(), 61);
}

TEST_F(WindowLoopTest, UntouchedButMovingPictureSlowsInSteps) {
    // The hook keeps the picture busy, as idle animations do; nobody touches the screen.
    WindowLoopDef def;
    def.nowMicros = [this] { return window.now; };
    // -1 marks a sample not yet taken, so each count is stored on the first pass at or after its
    // time.
    std::int64_t framesAtThree = -1, framesAtTen = -1;
    WindowLoop(*loop, window, def).run([&](std::vector<InputEvent>&) {
        if (framesAtThree < 0 && window.now >= 3000 * kMs) framesAtThree = frames();
        if (framesAtTen < 0 && window.now >= 10000 * kMs) framesAtTen = frames();
        // No quit event is scheduled; the hook ends the run at 12 seconds.
        return window.now >= 12000 * kMs ? WindowLoop::HookState::Stop : WindowLoop::HookState::Running;
    });
    EXPECT_NEAR(static_cast<double>(framesAtThree), 180, 8) << "full pace while recently touched";
    // Seven seconds at 30 a second make 210. The last stretch is two seconds at 15, which makes
    // 30.
    EXPECT_NEAR(static_cast<double>(framesAtTen - framesAtThree), 210, 8)
        << "30 a second after three quiet seconds";
    EXPECT_NEAR(static_cast<double>(frames() - framesAtTen), 30, 3) << "15 a second after ten";
}

TEST_F(WindowLoopTest, BackgroundStopsFramesAndTellsSoundAndAds) {
    window.at(500 * kMs, WindowInput{WindowInput::Kind::FocusLost});
    window.at(2500 * kMs, WindowInput{WindowInput::Kind::FocusGained});
    window.at(2600 * kMs, WindowInput{WindowInput::Kind::Quit});
    std::vector<std::string> states;
    session.ads().subscribeAppState([&](AppState s) { states.push_back(appStateName(s)); });
    run();
    EXPECT_LE(frames(), 50) << "no frames for the two seconds away";
    // Two seconds away in steps of 500 ms allow about four waits; three are asked for, to leave
    // room at the edges.
    EXPECT_GE(std::count(window.waits.begin(), window.waits.end(), 500), 3) << "waiting, not spinning";
    const auto& calls = session.recordingAudio()->calls();
    // The recording holds other sound calls as well, so the pauses are picked out. Exactly one
    // pause and one resume may remain.
    std::vector<bool> pauses;
    for (const auto& c : calls)
        if (c.kind == RecordingAudioDevice::Call::Kind::PauseAll) pauses.push_back(c.paused);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(states, (std::vector<std::string>{"Background", "Foreground"}));
}

TEST_F(WindowLoopTest, LostPictureIsPresentedAgain) {
    // By then the picture is still and the loop idles, so the loss is the one reason to present
    // again.
    window.loseAt = 2000 * kMs;
    window.at(3000 * kMs, WindowInput{WindowInput::Kind::Quit});
    run();
    EXPECT_EQ(window.presents, 2) << "the first picture and the same one after the desktop lost it";
}

TEST_F(WindowLoopTest, LoopsRestAfterQuietSecondsAndWakeOnATouch) {
    window.at(5000 * kMs, PointerInput{PointerInput::Phase::Move, 0, 10, 10});
    // One second after the touch is too short for the loops to rest again, which keeps the list
    // below at three entries.
    window.at(6000 * kMs, WindowInput{WindowInput::Kind::Quit});
    std::vector<std::pair<std::int64_t, bool>> resting;  // (time, resting) at each change
    window.onPoll = [&] {
        // Sampled at each poll but stored only when it differs from the last entry, so the list
        // holds the starting state and each switch.
        const bool now = session.engine().loopsResting();
        if (resting.empty() || resting.back().second != now) resting.emplace_back(window.now, now);
    };
    run();
    ASSERT_EQ(resting.size(), 3u);
    EXPECT_FALSE(resting[0].second);
    EXPECT_TRUE(resting[1].second);
    // The tolerance allows for the switch being seen at a later poll, as idle frames are about 100
    // ms apart.
    EXPECT_NEAR(static_cast<double>(resting[1].first), 3000.0 * kMs, 250.0 * kMs)
        << "after three quiet seconds";
    EXPECT_FALSE(resting[2].second);
    EXPECT_NEAR(static_cast<double>(resting[2].first), 5000.0 * kMs, 250.0 * kMs)
        << "the frame after the touch";
}

TEST_F(WindowLoopTest, ResizeReachesTheEngineAndTheNextPicture) {
    window.at(100 * kMs, WindowInput{WindowInput::Kind::Resized, 800, 600});
    window.at(200 * kMs, WindowInput{WindowInput::Kind::Quit});
    run();
    // FakeWindow goes on reporting 1280 by 720, so these sizes come from the resize event itself.
    EXPECT_EQ(session.engine().screenWidth(), 800);
    EXPECT_EQ(session.engine().screenHeight(), 600);
    EXPECT_EQ(window.presents, 2) << "the first picture and the resized one";
}

TEST(FirstPictureHoldTest, ShowsThePictureUntilTheStartIsReadyAndKeepsOnlyWindowEvents) {
    FakeWindow window;
    window.loseAt = 40 * kMs;
    window.at(10 * kMs, PointerInput{PointerInput::Phase::Down, 0, 10, 10});
    window.at(20 * kMs, WindowInput{WindowInput::Kind::FocusLost});
    window.at(30 * kMs, WindowInput{WindowInput::Kind::Quit});
    DrawList picture;
    const std::vector<WindowInput> kept =
        holdFirstPicture(window, &picture, [&window] { return window.now >= 100 * kMs; });
    EXPECT_GE(window.now, 100 * kMs) << "held until the start was ready";
    EXPECT_EQ(window.presents, 2) << "at once, and again after the desktop lost it";
    // Window events have to be handed on, or the game would start unaware that focus was lost or
    // that the user wants to quit.
    ASSERT_EQ(kept.size(), 2u) << "the touch is dropped";
    EXPECT_EQ(kept[0].kind, WindowInput::Kind::FocusLost);
    EXPECT_EQ(kept[1].kind, WindowInput::Kind::Quit);
}

TEST(FirstPictureHoldTest, WithoutAPictureNothingIsPresented) {
    FakeWindow window;
    // The picture counts as lost from the first moment, so this also covers the path that would
    // present again.
    window.loseAt = 0;
    EXPECT_TRUE(holdFirstPicture(window, nullptr, [&window] { return window.now >= 50 * kMs; }).empty());
    EXPECT_EQ(window.presents, 0);
}

TEST(DrawListCompareTest, AnyDifferenceInACommandCounts) {
    DrawList a;
    a.width = 10;
    a.height = 10;
    DrawSprite sprite;
    sprite.sprite = "ui/tile";
    sprite.dst = {0, 0, 5, 5};
    DrawText text;
    text.text = "Hi";
    a.commands.push_back(sprite);
    a.commands.push_back(text);
    DrawList b = a;
    EXPECT_TRUE(sameDrawList(a, b));
    std::get<DrawText>(b.commands[1]).text = "Ho";
    EXPECT_FALSE(sameDrawList(a, b));
    // Copied afresh before each change, so every comparison has exactly one difference to find.
    b = a;
    std::get<DrawSprite>(b.commands[0]).fillAmount = 0.5f;
    EXPECT_FALSE(sameDrawList(a, b));
    b = a;
    // The number of commands stays the same and just the type at index 1 changes, from text to
    // rectangle.
    b.commands[1] = DrawRect{};
    EXPECT_FALSE(sameDrawList(a, b));
}

}  // namespace
