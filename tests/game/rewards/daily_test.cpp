// The seven-day reward: its saved records, when it is offered, claims in order and their pay.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/core/Until.h"
#include "game/rewards/DailyRules.h"
#include "game/rewards/DialogDaily.h"
#include "game/rewards/GameManagerDaily.h"
#include "game/state/GameContent.h"
#include "game/state/RewardPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/ScreenshotPath.h"
#include "tests/game/core/PlayFixture.h"
#include "tests/game/rewards/RewardScript.h"

namespace game::test {
namespace {

TEST(DailyRules, OfferedOncePerCalendarDay) {
    struct Case {
        const char* what;
        int lastClaimDay, today;
        bool nextReceived, offered;
    };
    const Case cases[] = {
        {"claimed on the 5th, the 6th comes", 5, 6, false, true},
        {"claimed on the 5th, still the 5th", 5, 5, false, false},
        {"a new month has no claim yet", 0, 1, false, true},
        {"the clock went back in the month", 12, 9, false, false},
        {"the next reward is already received", 0, 3, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shouldOfferDaily(c.lastClaimDay, c.today, c.nextReceived), c.offered) << c.what;
}

TEST(DailyRules, EachDayPaysItsKind) {
    // The loop below indexes this table up to kDailyDays, so it needs one entry for each day of
    // the week. Index 2 is Gem, which is why the claim test further down compares gems after
    // tapping button 2.
    const DailyKind kinds[] = {DailyKind::Coin,    DailyKind::Diamond, DailyKind::Gem,    DailyKind::Coin,
                               DailyKind::Diamond, DailyKind::Gem,     DailyKind::Diamond};
    for (int i = 0; i < kDailyDays; ++i) EXPECT_EQ(dailyKind(i), kinds[i]) << i;
    // These spellings are the exact strings cgdName returns; correcting "coint" or "diamod" here
    // alone would fail the comparison.
    EXPECT_EQ(cgdName(DailyKind::Coin), "coint");
    EXPECT_EQ(cgdName(DailyKind::Diamond), "diamod");
    EXPECT_EQ(cgdName(DailyKind::Gem), "gem");
}

TEST(RewardPrefs, KeysAndTheSevenDayWrap) {
    PlayGame play;
    PlayerPrefsController& prefs = play.prefs();
    EXPECT_FALSE(getChonhanKC(prefs)) << "a fresh save has no gift waiting";
    EXPECT_EQ(getTimeStarKhicau(prefs), 0);

    // Flags 0 to 5 are set and the next index moves to 6, the last day, which must keep them.
    // Moving to 7 is the wrap: the index reads back as 0 and all seven flags are gone, so a new
    // week starts with no day marked.
    for (int i = 0; i < 6; ++i) setDayDaNhan(prefs, i, 1);
    prefs.setDayNextThuongngay(6);
    EXPECT_EQ(getDayNextThuongngay(prefs), 6);
    EXPECT_TRUE(checkDayDaNhan(prefs, 5)) << "moving to day 7 clears nothing";
    setDayDaNhan(prefs, 6, 1);
    prefs.setDayNextThuongngay(7);
    EXPECT_EQ(getDayNextThuongngay(prefs), 0);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(checkDayDaNhan(prefs, i)) << i;

    // The key is the month followed by the year, without padding or separator: 12 and 2026 give
    // "122026", 1 and 2026 give "12026".
    EXPECT_EQ(keyDayGame(12, 2026), "daygame122026");
    EXPECT_EQ(keyDayGame(1, 2026), "daygame12026");
    setDayGame(prefs, 31, 12, 2026);
    setDayGame(prefs, 4, 1, 2026);
    EXPECT_EQ(getDayGame(prefs, 12, 2026), 31);
    EXPECT_EQ(getDayGame(prefs, 1, 2026), 4);
    // The year is part of the key, so January 2027 does not see the 4 saved for January 2026. A
    // month without a saved day reads 0, the value with which the rule above offers a reward on
    // day 1.
    EXPECT_EQ(getDayGame(prefs, 1, 2027), 0);
}

// A returning player at 9:00 on 15 June 2026 who has not claimed today's reward yet; `check` runs
// the check the start of the play scene runs.
struct Daily : ::testing::Test {
    // Without a saved day for June 2026 the last claim reads as 0, so the 15th counts as
    // unclaimed. This has to happen before check(), which decides on the offer.
    Daily() { play.game.prefs().deleteKey("daygame62026"); }
    void check() {
        loadPhanthuongngay();
        play.game.wait(1.1);
    }
    platform::GameObject* dialog() const { return play.game.find("name:DailyCanvas/DialogDaily"); }
    DialogDaily& daily() const { return *dialog()->getComponent<DialogDaily>(); }
    // ASSERT_TRUE returns from this helper only. A failed script is recorded as a failure, but the
    // test that called run() carries on with its next line.
    void run(const std::string& lines) {
        const auto r = play.game.run(lines);
        ASSERT_TRUE(r) << r.message;
    }

    PlayGame play{Profile::AfterTutorial};
};

TEST_F(Daily, OnlyTheNextDayCanBeClaimedAndItPaysItsAmount) {
    // Days 0 and 1 are not flagged as claimed here, yet their buttons must be disabled too: the
    // next index alone picks the one button that can be pressed, at full alpha, while the other
    // six are dimmed to 0.7.
    play.prefs().setDayNextThuongngay(2);
    check();
    ASSERT_TRUE(dialog()->activeSelf());
    EXPECT_TRUE(Until::showPanel);
    for (int i = 0; i < 7; ++i) {
        platform::GameObject* b = daily().arBtnDaily[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(b->getComponent<platform::Button>()->interactable, i == 2) << i;
        EXPECT_FLOAT_EQ(b->getComponent<platform::CanvasGroup>()->alpha, i == 2 ? 1.0f : 0.7f) << i;
    }
    const int gems = play.prefs().getGem();
    run("tap button:btnDailyClick(2)\nwait 0.7");
    EXPECT_EQ(play.prefs().getGem(), gems + gameContent().dailyRewards.rewardDay[2]) << "day 3 pays gems";
    // One claim leaves three marks in the save: the flag of day index 2, the next index moved from
    // 2 to 3, and the 15th as the last claim day of June.
    EXPECT_EQ(play.savedInt("ngaydanhan2"), 1);
    EXPECT_EQ(play.savedInt("daythuongngay"), 3);
    EXPECT_EQ(play.savedInt("daygame62026"), 15);
    EXPECT_FALSE(dialog()->activeSelf());
    EXPECT_FALSE(Until::showPanel);
}

TEST_F(Daily, ASecondTapWhileClosingPaysNothing) {
    check();
    const int coins = play.prefs().getCoin();
    // Both calls come with no frame between them, so the second arrives before the closing dialog
    // has gone. Had it counted, the next index would be 2 or the coins would have grown twice.
    daily().btnDailyClick(0);
    daily().btnDailyClick(0);
    EXPECT_EQ(play.prefs().getCoin(), coins + gameContent().dailyRewards.rewardDay[0]);
    EXPECT_EQ(play.savedInt("daythuongngay"), 1);
    const auto texts = shownFloatingTexts(*play.game.scene());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Received reward"), texts.end());
}

TEST(DailyTutorial, NotOfferedDuringTheTutorial) {
    PlayGame play;  // a first run: the tutorial starts
    // This is longer than the 1.1 the fixture waits before it expects the dialog open, so a hidden
    // dialog here is not just one looked at too early.
    play.game.wait(1.5);
    EXPECT_FALSE(play.game.find("name:DailyCanvas/DialogDaily")->activeSelf());
}

// Seven claims on seven days across the end of July; the seventh starts the row again.
TEST(DailyScript, AWeekOfClaims) {
    PlayGame play;
    const auto r = runRewardScript(play, "daily_week.script");
    EXPECT_TRUE(r) << r.message;
}

// The index counts from 0 and the object names from 1, so index 2 looks under "Day3". A missing
// tick counts as not shown, and so does an active tick inside a hidden dialog.
bool tickShown(const PlayGame& play, int index) {
    const platform::GameObject* tick =
        play.game.find("name:DailyCanvas/DialogDaily/Panel/Day" + std::to_string(index + 1) + "/Tick");
    return tick && tick->activeInHierarchy();
}

// The claimed days showed nothing: only the dimming told them from the days still to come.
TEST(DailyTicks, EveryDayClaimedThisWeekShowsItsTickAcrossRestarts) {
    // 30 July is left out on purpose: a missed day neither skips a reward nor restarts the week.
    // On the 31st two days are claimed, ticks 0 and 1 show, and button 2 is the one to tap.
    PlayGame play(Profile::AfterTutorial);
    // Eight mornings from 28 July, one claim each; the eighth starts the week again.
    const char* mornings[] = {"2026-07-28", "2026-07-29", "2026-07-31", "2026-08-01",
                              "2026-08-02", "2026-08-03", "2026-08-04", "2026-08-05"};
    for (int claimed = 0; claimed < 8; ++claimed) {
        // The clock is set before the restart so that the start-up check sees the new date, and
        // the restart means the ticks come from the save, not from objects left by the previous
        // claim.
        const auto r =
            play.game.run(std::string("clock ") + mornings[claimed] + "T09:00:00\nrestart\nwait 1.1");
        ASSERT_TRUE(r) << r.message;
        ASSERT_TRUE(play.game.find("name:DailyCanvas/DialogDaily")->activeSelf()) << mornings[claimed];
        // On the eighth morning claimed is 7 and 7 % 7 is 0, so no tick may show and the claim
        // goes back to button 0.
        for (int i = 0; i < kDailyDays; ++i)
            EXPECT_EQ(tickShown(play, i), i < claimed % kDailyDays) << mornings[claimed] << " day " << i + 1;
        const auto claim =
            play.game.run("tap button:btnDailyClick(" + std::to_string(claimed % kDailyDays) + ")\nwait 0.7");
        ASSERT_TRUE(claim) << claim.message;
    }
}

TEST(DailyTicks, Screenshots) {
    for (const std::string language : {"en", "vi"}) {
        PlayGame play(Profile::AfterTutorial, playDef(language));
        play.game.prefs().deleteKey("daygame62026");
        // The next index and the three flags are set separately, because the setters do not keep
        // each other in step. Together they describe a farm with days 0 to 2 claimed, so tick 2
        // shows and tick 3 does not.
        play.prefs().setDayNextThuongngay(3);
        for (int i = 0; i < 3; ++i) setDayDaNhan(play.prefs(), i, 1);
        loadPhanthuongngay();
        const std::filesystem::path shot = ::test::screenshotPath("daily_reward_" + language + ".png");
        const auto r = play.game.run("wait 1.4\nscreenshot " + shot.string());
        ASSERT_TRUE(r) << r.message;
        EXPECT_TRUE(tickShown(play, 2));
        EXPECT_FALSE(tickShown(play, 3));
        EXPECT_TRUE(std::filesystem::exists(shot));
    }
}

}  // namespace
}  // namespace game::test
