// Balloon gifts: the countdown, the path points, the gift, the flight, and the tutorial's balloon.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/core/CropLinks.h"
#include "game/core/TutorialLinks.h"
#include "game/core/Until.h"
#include "game/rewards/KhicauRules.h"
#include "game/rewards/QuaKhiCau.h"
#include "game/state/GameContent.h"
#include "game/state/RewardPrefs.h"
#include "platform/device/Random.h"
#include "tests/ScreenshotPath.h"
#include "tests/game/core/PlayFixture.h"
#include "tests/game/rewards/RewardScript.h"

namespace game::test {
namespace {

TEST(KhicauRules, Countdown) {
    struct Case {
        const char* what;
        int now, start, delay, left;
    };
    // What is left is the delay minus the time since the start: 900 - 100 = 800, and 900 - 1000 =
    // -100 once the interval is over. A clock set back would give 900 + 1000000 seconds, more than
    // eleven days, so that case is held at 0.
    const Case cases[] = {
        {"sent 100 s ago", 5000100, 5000000, 900, 800},
        {"the interval is over", 5001000, 5000000, 900, -100},
        {"never sent", 5000000, 0, 900, 900 - 5000000},
        {"the clock went back", 4000000, 5000000, 900, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(khicauCountdown(c.now, c.start, c.delay), c.left) << c.what;
}

TEST(KhicauRules, EdgePointsAndGifts) {
    platform::Random random(3);
    bool sawCoins = false, sawDiamonds = false;
    for (int i = 0; i < 1000; ++i) {
        // For a path of five points the draw gives 1 to 3. Point 0 is where the balloon waits with
        // its gift, so it must not come up as an edge.
        const int edge = drawEdgePoint(random, 5);
        ASSERT_GE(edge, 1);
        ASSERT_LE(edge, 3) << "the last point is never used";
        // At level 10 a coin gift is 50 to just under 80 per level, 500 to 799; a diamond gift is
        // 1 or 2.
        const KhicauGift g = KhicauGift::draw(random, 10);
        if (g.idvp == 0) {
            sawCoins = true;
            ASSERT_GE(g.amount, 500);
            ASSERT_LE(g.amount, 799);
        } else {
            sawDiamonds = true;
            ASSERT_EQ(g.idvp, 1);
            ASSERT_GE(g.amount, 1);
            ASSERT_LE(g.amount, 2);
        }
    }
    // Without this, a draw that gave one kind of gift every time would pass the loop.
    EXPECT_TRUE(sawCoins && sawDiamonds);
}

TEST(KhicauRules, MovingAndSpeed) {
    // The target is 5 units away and the step is 10, so an unlimited step would overshoot.
    EXPECT_EQ(moveTowards({0, 0}, {3, 4}, 10), (platform::Vec2{3, 4})) << "lands exactly, never past";
    // One unit along a way of length 5: 3 / 5 = 0.6 and 4 / 5 = 0.8.
    const platform::Vec2 p = moveTowards({0, 0}, {3, 4}, 1);
    EXPECT_FLOAT_EQ(p.x, 0.6f);
    EXPECT_FLOAT_EQ(p.y, 0.8f);
    // 1.5 * (1 - 0.1) = 1.35. With 2 the same sum gives -1.5, which is held at 0 so the balloon
    // does not drift backwards.
    EXPECT_FLOAT_EQ(slowDown(1.5f, 0.1f), 1.35f);
    EXPECT_FLOAT_EQ(slowDown(1.5f, 2), 0);
    // Growth in proportion to the speed could never leave 0, hence the floor: 0.2 * 1.5 = 0.3.
    // From 1.4 the same factor gives 2.1, which is cut to the top speed of 1.5.
    EXPECT_FLOAT_EQ(speedUp(0, 1.5f, 0.5f), 0.3f) << "a stopped balloon starts leaving at 0.2";
    EXPECT_FLOAT_EQ(speedUp(1.4f, 1.5f, 0.5f), 1.5f);
    EXPECT_FLOAT_EQ(speedUp(1.5f, 1.5f, 0.5f), 1.5f);
}

// A returning player at 9:00 on 15 June 2026 who never had a balloon: one was sent at the start.
// `start` starts the game again on what the save holds then.
struct Balloon : ::testing::Test {
    void start(double seconds = 0.1) {
        play.game.restart();
        play.game.wait(seconds);
    }
    // Searched again on each call, because the object goes away at its exit and a kept pointer
    // would outlive it.
    platform::GameObject* balloon() const { return play.game.find("tag:khicau"); }
    QuaKhiCau* flight() const {
        platform::GameObject* b = balloon();
        return b ? b->getComponent<QuaKhiCau>() : nullptr;
    }
    platform::Vec2 giftPoint() const {
        const auto& p = gameContent().balloon.path.at(0);
        return {p.x, p.y};
    }
    // Waits until the balloon waits at the gift point, at most `seconds`.
    bool waitForArrival(double seconds) {
        // Looks every half second of game time and stops early. With 5 seconds there are ten
        // waits, and the return looks once more after the last of them.
        for (double t = 0; t < seconds; t += 0.5) {
            if (flight() && flight()->vitri == QuaKhiCau::kWaiting) return true;
            play.game.wait(0.5);
        }
        return flight() && flight()->vitri == QuaKhiCau::kWaiting;
    }
    void tapBalloon() {
        // Needs a balloon in the scene, since nothing here tests for null. The position is read
        // just before the tap because the balloon may be moving.
        const platform::Vec3 at = balloon()->position();
        const auto r =
            play.game.run("tap " + std::to_string(at.x) + "," + std::to_string(at.y) + "\nwait 0.2");
        ASSERT_TRUE(r) << r.message;
    }

    PlayGame play{Profile::AfterTutorial};
};

TEST_F(Balloon, NotSentBeforeTheIntervalRunsOut) {
    setTimeStartKhicau(play.prefs(), Until::timeNow() - 100);
    start(3);
    EXPECT_EQ(balloon(), nullptr);
    // 100 seconds had passed at the save and 3 more since the start, so the delay less 103 is
    // left, give or take 2.
    EXPECT_NEAR(play.gm().timeClock, gameContent().balloon.timeDelayKhicau - 103, 2);
}

TEST_F(Balloon, FliesInWaitsAndPaysItsGiftWhenTapped) {
    ASSERT_NE(balloon(), nullptr) << "the interval since the last balloon (never) is over: sent at once";
    EXPECT_NEAR(play.savedInt("timestartKhicau"), Until::timeNow(), 2);
    EXPECT_FALSE(flight()->tappable()) << "not while it flies in";
    // The rest of the way in, from two units out.
    balloon()->setPosition({giftPoint().x - 2, giftPoint().y, 0});
    ASSERT_TRUE(waitForArrival(5));
    // Exact equality works because the last step lands on the target itself.
    EXPECT_EQ(balloon()->position().xy(), giftPoint());
    // The waiting gift is written to the save, which is what AWaitingGiftSurvivesARestart builds
    // on.
    EXPECT_EQ(play.savedInt("chonhankhicau"), 1);
    EXPECT_TRUE(flight()->tappable());

    const int coins = play.prefs().getCoin(), diamonds = play.prefs().getDiamod();
    tapBalloon();
    EXPECT_EQ(play.savedInt("chonhankhicau"), 0);
    // Both balances are compared, since the gift is random and must pay one kind while leaving the
    // other alone.
    const int gainedCoins = play.prefs().getCoin() - coins,
              gainedDiamonds = play.prefs().getDiamod() - diamonds;
    const int level = play.prefs().getLevel();
    EXPECT_TRUE((gainedCoins >= 50 * level && gainedCoins < 80 * level && gainedDiamonds == 0) ||
                (gainedCoins == 0 && (gainedDiamonds == 1 || gainedDiamonds == 2)))
        << gainedCoins << " coins, " << gainedDiamonds << " diamonds";
    // -1 marks the gift as taken; item 0 is coins and 1 is diamonds, so neither of those could
    // mean "none".
    EXPECT_EQ(flight()->idvp, -1);
    EXPECT_EQ(flight()->vitri, QuaKhiCau::kLeaving);

    tapBalloon();
    EXPECT_EQ(play.prefs().getCoin() - coins, gainedCoins) << "one gift per balloon";
    EXPECT_EQ(play.prefs().getDiamod() - diamonds, gainedDiamonds);

    // It leaves by another edge point than the one it came from; the last part of the way.
    ASSERT_NE(flight()->rdvtdi, 0);
    EXPECT_NE(flight()->rdvtdi, play.gm().rdvt);
    const auto& exit = gameContent().balloon.path.at(static_cast<std::size_t>(flight()->rdvtdi));
    balloon()->setPosition({exit.x - 0.5f, exit.y, 0});
    // Allows up to five seconds for the last half unit and stops as soon as the balloon is gone.
    for (int i = 0; i < 10 && balloon(); ++i) play.game.wait(0.5);
    EXPECT_EQ(balloon(), nullptr) << "gone at its exit point";
    // The countdown begins again from the full delay; the margin of 10 takes in the seconds spent
    // waiting above.
    EXPECT_NEAR(play.gm().timeClock, gameContent().balloon.timeDelayKhicau, 10)
        << "the next one is on its way";
}

TEST_F(Balloon, AWaitingGiftSurvivesARestart) {
    setChonhanKC(play.prefs(), 1);
    // Sent 10 seconds ago, so the interval would not bring a balloon yet; the one expected here
    // comes from the saved waiting flag.
    setTimeStartKhicau(play.prefs(), Until::timeNow() - 10);
    start(0.1);
    ASSERT_NE(balloon(), nullptr);
    EXPECT_EQ(balloon()->position().xy(), giftPoint());
    EXPECT_TRUE(flight()->tappable()) << "tappable from its first frame";
    play.game.wait(1.1);  // past the start-up cover, which takes every touch while it shows
    const int coins = play.prefs().getCoin(), diamonds = play.prefs().getDiamod();
    tapBalloon();
    // The sum is compared because the gift may be either kind, and both raise it.
    EXPECT_GT(play.prefs().getCoin() + play.prefs().getDiamod(), coins + diamonds);
}

TEST_F(Balloon, AClockThatWentBackSendsOneAtOnce) {
    // A start time 5000 seconds ahead is what a clock set back leaves in the save. The countdown
    // is then 0 instead of the delay plus 5000.
    setTimeStartKhicau(play.prefs(), Until::timeNow() + 5000);
    start(0.1);
    EXPECT_NE(balloon(), nullptr);
}

TEST_F(Balloon, DuringTheTutorialOnlyStepTenTakesTheGiftAndEndsIt) {
    // The state has to be in the save before start(), which reads it again: tutorial running, step
    // 9, a gift waiting.
    play.prefs().setHuongdan(0);
    play.prefs().setThoatHD(1);
    play.prefs().setBuocHuongdan(9);
    setChonhanKC(play.prefs(), 1);
    // Removed so that the daily reward is due and its dialog can open at the end of the test.
    play.game.prefs().deleteKey("daygame62026");
    start(0.1);
    ASSERT_NE(balloon(), nullptr) << "the tutorial's balloon waits again after a restart";
    play.game.wait(1.1);  // past the start-up cover
    const int coins = play.prefs().getCoin(), diamonds = play.prefs().getDiamod();
    tapBalloon();
    EXPECT_EQ(play.prefs().getCoin(), coins);
    EXPECT_EQ(play.prefs().getDiamod(), diamonds);
    // The refused tap must leave the gift waiting, or step 10 would have nothing to give.
    EXPECT_EQ(play.savedInt("chonhankhicau"), 1);

    // The same balloon is tapped again with no restart, so the step is looked at when the tap
    // comes.
    play.prefs().setBuocHuongdan(10);
    tapBalloon();
    EXPECT_GT(play.prefs().getCoin() + play.prefs().getDiamod(), coins + diamonds);
    // Taking this gift also closes the tutorial: done is set, and the step and the mark for
    // leaving go back to 0.
    EXPECT_EQ(play.savedInt("huongdan"), 1);
    EXPECT_EQ(play.savedInt("buochuongdan"), 0);
    EXPECT_EQ(play.savedInt("thoathuongdan"), 0);
    play.game.wait(1.2);
    EXPECT_TRUE(play.game.find("name:DailyCanvas/DialogDaily")->activeSelf())
        << "the daily reward comes next";
}

// Regression: a tutorial left while its balloon was still flying in had no balloon at step 10.
TEST_F(Balloon, ATutorialBalloonStillOnItsWayIsSentAgain) {
    play.prefs().setHuongdan(0);
    play.prefs().setThoatHD(1);
    play.prefs().setBuocHuongdan(10);
    // Sent 5 seconds ago and no gift marked as waiting, so neither the interval nor the waiting
    // flag brings this balloon; the tutorial step has to.
    setTimeStartKhicau(play.prefs(), Until::timeNow() - 5);
    start(0.1);
    EXPECT_NE(balloon(), nullptr);
}

// The plot purchase that starts the tutorial's fifth step sends the balloon through the crop
// fields' link, whichever subsystem registered first.
TEST_F(Balloon, TheCropFieldsSendTheTutorialBalloon) {
    play.prefs().setHuongdan(0);
    play.prefs().setBuocHuongdan(4);
    start(0.1);
    // Shows that step 4 alone sends no balloon, so the one found below comes from the link.
    ASSERT_EQ(balloon(), nullptr);
    // Checked before the call, since a link nobody has filled cannot be called.
    ASSERT_TRUE(cropLinks().sinhKhicau);
    cropLinks().sinhKhicau();
    play.game.frames(1);
    EXPECT_NE(balloon(), nullptr);
    // Only tests that the link to the daily reward is filled; it is not called here.
    EXPECT_TRUE(tutorialLinks().loadPhanthuongngay);
}

TEST(BalloonScript, AWaitingGiftIsTappedAfterARestart) {
    PlayGame play;
    const auto r = runRewardScript(play, "balloon_gift.script");
    EXPECT_TRUE(r) << r.message;
}

TEST_F(Balloon, Screenshot) {
    // A waiting balloon stands still at the gift point, so the camera can be aimed at it once and
    // the picture does not depend on the flight.
    setChonhanKC(play.prefs(), 1);
    start(0.1);
    play.gm()._camView(balloon()->position());
    // Long enough for the start-up cover to be gone from the picture.
    play.game.wait(1.4);
    const std::string shot = ::test::screenshotPath("balloon.png");
    const auto r = play.game.run("screenshot " + shot);
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace game::test
