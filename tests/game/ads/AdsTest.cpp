// Ads: the rewards panel's video gifts, the daily allowance, the rewarded-video flow through the
// offline ads SDK, the interstitial at level-ups and the app-open ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/ads/AdRetry.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/MobileFullVideo.h"
#include "game/ads/MobileRewardVideoAd.h"
#include "game/ads/RewardVideo.h"
#include "game/ads/VideoReward.h"
#include "game/state/RewardPrefs.h"
#include "platform/device/Random.h"
#include "tests/ScreenshotPath.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

using platform::AdKind;

// Draws 300 gifts for each level and checks every amount against both bounds, so a range that is
// off at either end is likely to show.
TEST(VideoReward, GrowsWithTheLevel) {
    struct Range {
        int lo, hi;  // both included
    };
    struct Case {
        int level;
        Range exp, gem, coint, diamod;
    };
    // In these rows experience runs from 10 to just under 30 times the level, and coins from 50 to
    // just under 100 times: level 10 gives 100 to 299 and 500 to 999.
    const Case cases[] = {
        {1, {10, 29}, {5, 5}, {50, 99}, {2, 2}},  // empty gem and diamond ranges give their lower bound
        {2, {20, 59}, {5, 5}, {100, 199}, {2, 2}},
        {10, {100, 299}, {5, 19}, {500, 999}, {2, 9}},
    };
    // A fixed seed makes each run draw the same gifts, so a failure can be repeated.
    platform::Random random(11);
    for (const Case& c : cases)
        for (int i = 0; i < 300; ++i) {
            const VideoReward r = VideoReward::draw(random, c.level);
            for (const auto& [got, range] : {std::pair{r.exp, c.exp}, std::pair{r.gem, c.gem},
                                             std::pair{r.coint, c.coint}, std::pair{r.diamod, c.diamod}}) {
                ASSERT_GE(got, range.lo) << "level " << c.level;
                ASSERT_LE(got, range.hi) << "level " << c.level;
            }
            // Index 2 stands for the coins, the same number that the panel's buttons use in the
            // tests below.
            ASSERT_EQ(r.amount(2), r.coint);
        }
}

// A returning player at level 10, at 9:00 on 15 June 2026; `start` starts the game again.
struct Ads : ::testing::Test {
    // `play` is a member, so the game already exists when this body sets the level.
    Ads() { play.prefs().setLevel(10); }
    // The wait lets the ads start and ask for their first loads before a test counts them.
    void start() {
        play.game.restart();
        play.game.wait(1.2);
    }
    // A failed assertion leaves only this helper; the calling test goes on to its next line.
    void run(const std::string& lines) {
        const auto r = play.game.run(lines);
        ASSERT_TRUE(r) << r.message;
    }
    // Looked up at each call, so no test holds on to an instance from before a restart.
    MobileRewardVideoAd& rewarded() const { return *MobileRewardVideoAd::instance; }
    platform::OfflineAds& sdk() const { return play.game.session().ads(); }
    // Looks for the exact text among the floating texts shown at this moment, so it has to be
    // asked soon after the action.
    bool floated(const std::string& text) const {
        const auto texts = shownFloatingTexts(*play.game.scene());
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The game's own clock, which the `clock` script line sets, not the machine's.
    platform::LocalDateTime today() const { return play.game.engine().clock().now(); }

    PlayGame play{Profile::AfterTutorial};
};

// The last argument is the full allowance, which is given back when the date passed in differs
// from that of the previous read.
TEST_F(Ads, TheAllowanceIsCountedPerCalendarDay) {
    PlayerPrefsController& prefs = play.prefs();
    const platform::LocalDateTime june5{2026, 6, 5, 9, 0, 0}, later{2026, 6, 5, 22, 0, 0};
    EXPECT_EQ(getNumberWatchDay(prefs, june5, 10), 10) << "first read";
    // Emptied first, so that a kept allowance (0) and a renewed one (10) can be told apart.
    setNumberWatchDay(prefs, 0);
    EXPECT_EQ(getNumberWatchDay(prefs, later, 10), 0) << "the same day";
    // Just over two hours after the previous read: the date counts, not 24 hours gone by.
    EXPECT_EQ(getNumberWatchDay(prefs, {2026, 6, 6, 0, 0, 1}, 10), 10) << "the next day";
    setNumberWatchDay(prefs, 0);
    // Regression: counting by the day of the month alone kept a month-old empty allowance.
    EXPECT_EQ(getNumberWatchDay(prefs, {2026, 7, 6, 9, 0, 0}, 10), 10) << "the same day of the next month";
}

TEST_F(Ads, WatchingAVideoGrantsTheGiftShownOnItsButton) {
    ASSERT_EQ(sdk().loadCount(AdKind::Rewarded), 1) << "a video is loaded ahead";
    run("tap name:MainScreen/Rewards\nwait 0.5\ntap button:btnTabClick(1)\nwait 0.3");
    auto* panel = play.game.scene()->findComponent<RewardVideo>();
    ASSERT_NE(panel, nullptr);
    // Noted before the video, because the payout has to match what the button promised at the tap.
    const int offered = panel->coint;
    // The coin range of level 10, which the fixture sets.
    EXPECT_GE(offered, 500);
    EXPECT_LE(offered, 999);
    EXPECT_EQ(panel->btnReward[2]->text, "+ " + std::to_string(offered));
    const int coins = play.prefs().getCoin();

    run("tap button:btnViewVideoClick(2)\nwait 0.2\nexpect-active name:RewardVideoAd/Question true\n"
        "tap button:ButtonYes\nwait 0.2\nexpect-active name:RewardVideoAd/Congretulate true");
    EXPECT_EQ(sdk().showCount(AdKind::Rewarded), 1);
    // The allowance drops from 10 to 9 when the video has been watched, while the coins wait for
    // the confirmation. The two happen at different moments, so both are checked here.
    EXPECT_EQ(play.savedInt("NumberWatchDay"), 9);
    EXPECT_EQ(play.prefs().getCoin(), coins) << "granted only once confirmed";
    run("expect-text name:RewardVideoAd/Congretulate/Panel/Gift/Amount " + std::to_string(offered) +
        "\ntap button:ButtonConfirmReward\nwait 0.2");
    EXPECT_EQ(play.prefs().getCoin(), coins + offered);
    // The payout has to clear the pending gift, or the second confirmation below would pay it
    // again.
    EXPECT_FALSE(rewarded().rewardPending());
    // A confirmation without a video earned pays nothing.
    rewarded().ButtonConfirmReward();
    EXPECT_EQ(play.prefs().getCoin(), coins + offered);
    EXPECT_GE(sdk().loadCount(AdKind::Rewarded), 2) << "the next video is loaded after this one closed";
}

TEST_F(Ads, NoVideoLeftTodayOrNoneLoaded) {
    setNumberWatchDay(play.prefs(), 0);
    // The saved date has to be today's; otherwise the start would see a new day and refill the
    // allowance to 10.
    play.game.prefs().setInt("DayNow", today().day);
    play.game.prefs().setInt("MonthNow", today().month);
    play.game.prefs().setInt("YearNow", today().year);
    start();
    EXPECT_EQ(sdk().loadCount(AdKind::Rewarded), 0) << "nothing is loaded once the day's videos are watched";
    // Called directly, so the refusal is tested without going through the panel.
    rewarded().ButtonGift(0);
    EXPECT_TRUE(floated("You have finished viewing the day"));

    // Set before the restart, since the start is when the date is compared and the first load is
    // tried. The allowance is full again, so only the missing video can cause the refusal.
    run("clock 2026-06-16T09:00:00\nads rewarded loads false");
    start();
    EXPECT_EQ(play.savedInt("NumberWatchDay"), 10) << "a new day, a new allowance";
    rewarded().ButtonGift(0);
    EXPECT_TRUE(floated("Please try again later, good luck!"));
    EXPECT_FALSE(rewarded().Question->activeSelf());
}

TEST_F(Ads, AnInterstitialShowsAtLevelUpsFromLevelThree) {
    // Replaces the fixture's level 10, so that levels 2 and 3 are real rises.
    play.prefs().setLevel(1);
    play.game.wait(1);  // the ads SDK starts, then loads an interstitial
    ASSERT_NE(MobileFullVideo::instance, nullptr);
    // With an interstitial already asked for, its absence at level 2 comes from the level rule and
    // not from a load that never began.
    ASSERT_GE(sdk().loadCount(AdKind::Interstitial), 1);
    play.gm().LevelUp(2);
    play.game.wait(1);
    EXPECT_EQ(sdk().showCount(AdKind::Interstitial), 0) << "not when reaching level 2";
    play.gm().LevelUp(3);
    play.game.wait(1);
    // Exactly one, so the show belongs to level 3 and none was held over from level 2.
    EXPECT_EQ(sdk().showCount(AdKind::Interstitial), 1);
}

TEST_F(Ads, TheAppOpenAdShowsAtStartAndOnReturnWhileFresh) {
    // Just past the 3 s at which the first ad is due.
    play.game.wait(3.2);
    EXPECT_EQ(sdk().showCount(AdKind::AppOpen), 1) << "3 s after the start";
    // Without this pause the return below could come before the next ad is loaded.
    play.game.wait(1);  // the next one loads after the first closed
    run("background\nforeground\nwait 0.5");
    EXPECT_EQ(sdk().showCount(AdKind::AppOpen), 2);
    play.game.wait(1);
    // The clock jumps while the game is in the background, so the ad is already past its four
    // hours when the game returns.
    run("background\nclock 2026-06-15T15:00:00\nforeground\nwait 0.5");
    EXPECT_EQ(sdk().showCount(AdKind::AppOpen), 2) << "an ad loaded five hours ago is not shown";
}

// Regression: the day's allowance was counted when the video was watched but the gift lived only
// in memory until "Receive", so an app dying in between lost it.
TEST_F(Ads, AGiftEarnedBeforeTheAppDiesIsGrantedAtTheNextStart) {
    run("tap name:MainScreen/Rewards\nwait 0.5\ntap button:btnTabClick(1)\nwait 0.3");
    const int offered = play.game.scene()->findComponent<RewardVideo>()->coint;
    const int coins = play.prefs().getCoin();
    // The script ends the app between the end of the video and the tap on "Receive". The allowance
    // is spent by then, so the gift has to come from what was saved.
    run("tap button:btnViewVideoClick(2)\nwait 0.2\ntap button:ButtonYes\nwait 0.2"
        "\nexpect-active name:RewardVideoAd/Congretulate true\nkill\nwait 1.2");
    EXPECT_EQ(play.prefs().getCoin(), coins + offered);
    EXPECT_EQ(play.savedInt("NumberWatchDay"), 9);
    EXPECT_FALSE(rewarded().rewardPending());
    // A second start pays nothing more, which shows that the payout also removed the saved gift.
    run("restart\nwait 1.2");
    EXPECT_EQ(play.prefs().getCoin(), coins + offered) << "granted once";
}

// Regression: a failed load was never tried again within a run.
TEST_F(Ads, AFailedLoadIsTriedAgainAfterAGrowingDelayUntilOneLoads) {
    const AdKind kinds[] = {AdKind::AppOpen, AdKind::Interstitial, AdKind::Rewarded};
    // Refused before the restart, so the first load of all three kinds fails.
    run("ads app-open loads false\nads interstitial loads false\nads rewarded loads false");
    start();
    int first[3];
    // Counted after the start, so the first failed load is not among the retries.
    for (int i = 0; i < 3; ++i) first[i] = sdk().loadCount(kinds[i]);
    const auto loadsSinceStart = [&](int i) { return sdk().loadCount(kinds[i]) - first[i]; };
    static_assert(AdRetry::kFirstSeconds == 10, "the waits below are set around 10, 20 and 40 s");
    // About 11 s after the start, counting the 1.2 s in start(): the first retry, due at 10 s, has
    // happened.
    play.game.wait(10);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(loadsSinceStart(i), 1) << platform::adKindName(kinds[i]);
    // Now about 26 s. The second retry is due 20 s after the first, near 30 s, so the count must
    // not have moved.
    play.game.wait(15);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(loadsSinceStart(i), 1) << "the second wait is longer";
    // About 36 s: past the second retry, which fails as well.
    play.game.wait(10);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(loadsSinceStart(i), 2) << platform::adKindName(kinds[i]);
    run("ads app-open loads true\nads interstitial loads true\nads rewarded loads true");
    // The third retry comes 40 s after the second, near 70 s, and this wait ends around 76 s.
    // Loading is allowed again by then, so it succeeds.
    play.game.wait(40);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(loadsSinceStart(i), 3) << platform::adKindName(kinds[i]);
    EXPECT_TRUE(AppOpenAdManager::instance->ad);
    EXPECT_TRUE(MobileFullVideo::interstitial);
    EXPECT_TRUE(rewarded().rewardBasedVideoAd);
    // Reaches about 166 s, beyond the 150 s at which another doubled delay would end, so a retry
    // still running would be counted.
    play.game.wait(90);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(loadsSinceStart(i), 3) << "a loaded ad is not loaded again";
}

// Regression: an app-open ad past its four hours was kept, never shown and never replaced.
TEST_F(Ads, AnExpiredAppOpenAdIsReplacedOnReturn) {
    play.game.wait(4.2);  // shown 3 s after the start; the next one loads after it closed
    // Taken after the replacement for the first ad was asked for, so exactly one more load means
    // the expired one was replaced.
    const int loads = sdk().loadCount(AdKind::AppOpen);
    run("background\nclock 2026-06-15T15:00:00\nforeground\nwait 1");
    EXPECT_EQ(sdk().showCount(AdKind::AppOpen), 1) << "five hours old: not shown";
    EXPECT_EQ(sdk().loadCount(AdKind::AppOpen), loads + 1);
    // No clock change this time, so the ad loaded at the previous return is still fresh.
    run("background\nforeground\nwait 0.5");
    EXPECT_EQ(sdk().showCount(AdKind::AppOpen), 2) << "the fresh one shows at the next return";
}

// Leaves the question and the gift dialog as pictures for a person to look at; their content is
// not compared.
TEST_F(Ads, Screenshots) {
    run("tap name:MainScreen/Rewards\nwait 0.5\ntap button:btnTabClick(1)\nwait 0.3\ntap "
        "button:btnViewVideoClick(3)\n"
        "wait 0.4\nscreenshot " +
        ::test::screenshotPath("video_question.png") + "\ntap button:ButtonYes\nwait 0.4\nscreenshot " +
        ::test::screenshotPath("video_gift.png"));
    EXPECT_TRUE(std::filesystem::exists(::test::screenshotPath("video_gift.png")));
}

}  // namespace
}  // namespace game::test
