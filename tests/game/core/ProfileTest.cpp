// The player profile as the play scene keeps it: the first run's starting profile, currencies,
// experience and levels, the warehouse counters and their delayed re-check.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/core/InterstitialLink.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/Until.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

// Counts the calls the level-up sequence makes to the ad link, and can be told to fail when an ad
// is shown.
struct CountingAds : InterstitialLink {
    int shown = 0, requested = 0;
    bool throws = false;
    void ShowFullNormal() override {
        // Counted before the throw, so an ad that fails to open still shows up in the count.
        ++shown;
        if (throws) throw std::runtime_error("the ad failed to open");
    }
    void RequestInterstitial() override { ++requested; }
};

// The main screen's labels in the order the tests index them: level, coins, gems, diamonds,
// experience over target. An empty slot becomes "(none)" so the later ones keep their places.
std::vector<std::string> mainScreen(const GameManagerControll& gm) {
    std::vector<std::string> out;
    for (const auto& t : gm.arTxtUi) out.push_back(t ? t->text : "(none)");
    return out;
}

bool levelUpDialogShown(const GameManagerControll& gm) {
    return gm.dialog[GameManagerControll::kLevelUpDialog]->activeSelf();
}

TEST(FirstRun, SavesTheStartingProfile) {
    PlayGame play;
    const std::pair<const char*, int> ints[] = {
        {"firstApp0", 1},    {"level", 1},        {"coin", 1000},       {"gem", 30},           {"Diamod", 10},
        {"exp", 1},          {"buochuongdan", 1}, {"thoathuongdan", 1}, {"Odat datslodat", 6}, {"vpkho0", 3},
        {"vpthanhtich0", 3}, {"huongdan", 0},     {"daythuongngay", 0}};
    for (const auto& [key, value] : ints) EXPECT_EQ(play.savedInt(key), value) << key;
    EXPECT_FLOAT_EQ(play.game.prefs().getFloat("volumemusic"), 1.0f);
    EXPECT_FLOAT_EQ(play.game.prefs().getFloat("volumesound"), 1.0f);
    // The three starting goods bring the first point of experience; no level-up on a first run.
    EXPECT_EQ(mainScreen(play.gm()), (std::vector<std::string>{"1", "1000", "30", "10", "1/20"}));
    EXPECT_FALSE(levelUpDialogShown(play.gm()));
}

// Starting from 1000 coins and 1 experience, spending 250 leaves 750 and adding 5 gives 6 of level
// 1's 20. The restart must read both back from the save instead of writing the starting profile
// again.
TEST(FirstRun, LaterStartsRestoreTheProfile) {
    PlayGame play;
    play.prefs().exceptCoin(250);
    play.prefs().addExp(5);
    play.game.restart();
    play.game.frames(2);
    EXPECT_EQ(play.savedInt("coin"), 750);
    EXPECT_EQ(mainScreen(play.gm()), (std::vector<std::string>{"1", "750", "30", "10", "6/20"}));
    EXPECT_FLOAT_EQ(play.gm().fill, 6.0f / 20.0f) << "a later start shows the bar at once";
}

TEST(FirstRun, TheBarRisesInStepsFromEmpty) {
    PlayGame play;
    play.prefs().setExp(10);  // half of level 1's 20
    // Ten frames are enough for the bar to have moved but not to have arrived; the 60 after them
    // let it finish. The tolerance allows it to stop a small step away from the exact half.
    play.game.frames(10);
    const float early = play.gm().fill;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.5f);
    play.game.frames(60);
    EXPECT_NEAR(play.gm().fill, 0.5f, 0.011f);
    EXPECT_NEAR(play.gm().fillExp->fillAmount, 0.5f, 0.011f);
}

TEST(Currencies, SpendingClampsAtZero) {
    PlayGame play;
    PlayerPrefsController& p = play.prefs();
    // Each amount is more than the starting balance of 1000, 30 and 10, so a plain subtraction
    // would go negative.
    p.exceptCoin(1300);
    p.exceptGem(31);
    p.exceptDiamod(11);
    EXPECT_EQ(p.getCoin(), 0);
    EXPECT_EQ(p.getGem(), 0);
    EXPECT_EQ(p.getDiamod(), 0);
    // 0 + 300 - 500 would be -200; the saved value and the label must both read 0.
    p.addCoin(300);
    p.exceptCoin(500);
    EXPECT_EQ(play.savedInt("coin"), 0);
    EXPECT_EQ(mainScreen(play.gm())[1], "0");
}

TEST(Currencies, GrowingPastTheIntRangeStopsAtItsTop) {
    // Regression: adding to a huge balance wrapped it round to a negative one.
    PlayGame play;
    // The new profile already holds 1000 coins, so the true sum lies 1000 above what an int can
    // hold.
    play.prefs().addCoin(std::numeric_limits<int>::max());
    EXPECT_EQ(play.prefs().getCoin(), std::numeric_limits<int>::max());
}

// 15 + 40 = 55 passes level 1's target of 20, leaving 35 at level 2. That is already over level
// 2's target of 30, yet the call stops there. The next call, even with 0 points, takes the second
// level and leaves 35 - 30 = 5.
TEST(Experience, CarriesOverOneLevelPerCall) {
    PlayGame play;
    PlayerPrefsController& p = play.prefs();
    p.setExp(15);
    p.addExp(40);
    EXPECT_EQ(p.getLevel(), 2);
    EXPECT_EQ(p.getExp(), 35);
    p.addExp(0);
    EXPECT_EQ(p.getLevel(), 3);
    EXPECT_EQ(p.getExp(), 5);
    EXPECT_TRUE(levelUpDialogShown(play.gm()));
}

TEST(Experience, MainScreenShowsExperienceOverTarget) {
    PlayGame play;
    play.prefs().setLevel(2);
    play.prefs().setExp(25);
    EXPECT_EQ(mainScreen(play.gm())[4], "25/30");
}

TEST(Experience, LevelFiftyIsTheLast) {
    PlayGame play;
    play.prefs().setLevel(50);
    // A level-up at the top leaves the level where it is, so it cannot run past the experience
    // table.
    play.prefs().levelUp(Until::maxLevel);
    EXPECT_EQ(play.prefs().getLevel(), 50);
    // Reaching level 50's target runs the sequence again without raising the level.
    play.gm().LevelUp(60);
    EXPECT_EQ(play.prefs().getLevel(), 50);
    EXPECT_EQ(play.prefs().getExp(), 0);
    EXPECT_TRUE(levelUpDialogShown(play.gm()));
    EXPECT_FLOAT_EQ(play.gm().fillExp->fillAmount, 1.0f) << "the bar stays full at the top level";
}

TEST(Experience, ForcedLevelUpReachesTheNextLevelOnce) {
    PlayGame play;
    // LevelUp takes the level to reach, not a number of levels to add, and discards the experience
    // gathered so far: the starting point becomes 0.
    play.gm().LevelUp(2);
    EXPECT_EQ(play.prefs().getLevel(), 2);
    EXPECT_EQ(play.prefs().getExp(), 0);
    EXPECT_TRUE(levelUpDialogShown(play.gm()));
}

TEST(Experience, SavedLevelBeyondTheTableIsReadAsTheLast) {
    // Regression: a save holding level 70 read past the end of the experience table.
    PlayGame play;
    // Written straight to the store; the restart then makes the game load it as it would any save.
    play.game.prefs().setInt("level", 70);
    play.game.restart();
    play.game.frames(2);
    // The table has entries 0 to 50, so a level above 50 is looked up as entry 50.
    EXPECT_EQ(play.gm().expTarget(70), play.gm().targetExp[50]);
    EXPECT_EQ(mainScreen(play.gm())[0], "50");
}

TEST(Interstitial, FromLevelThreeOnAndNeverBreaksTheLevelUp) {
    PlayGame play;
    CountingAds ads;
    InterstitialLink::instance = &ads;
    play.gm().LevelUp(2);
    EXPECT_EQ(ads.shown, 0) << "reaching level 2 shows no ad";
    // From here on showing an ad throws. LevelUp has to absorb the exception, or the level and
    // dialog checks below would not be reached.
    ads.throws = true;
    play.gm().LevelUp(3);
    EXPECT_EQ(ads.shown, 1);
    EXPECT_EQ(play.prefs().getLevel(), 3);
    EXPECT_TRUE(levelUpDialogShown(play.gm()));
    // Reaching level 2 shows no ad but still requests one, so the two level-ups make two requests
    // against one ad shown.
    EXPECT_EQ(ads.requested, 2) << "each level-up dialog asks for the next ad";
    // The link holds the address of a local object, so it must be cleared before that object goes
    // out of scope.
    InterstitialLink::instance = nullptr;
}

TEST(Profile, NeverWrittenKeysAndFlags) {
    PlayGame play;
    platform::PreferenceStore& store = play.game.prefs();
    PlayerPrefsController& p = play.prefs();
    // The flags are tried with values other than 0 and 1: 2 counts as set for getFirstApp, -1 as
    // not set for getThoatHD.
    store.setInt("firstApp0", 2);
    EXPECT_TRUE(p.getFirstApp());
    store.setInt("thoathuongdan", -1);
    EXPECT_FALSE(p.getThoatHD());
    store.setInt("thoathuongdan", 0);
    EXPECT_FALSE(p.getThoatHD());
    EXPECT_TRUE(p.checkHuongdan());
    p.setVolume("music", 0.25f);
    p.setVolume("sound", 0.5f);
    EXPECT_FLOAT_EQ(store.getFloat("volumemusic"), 0.25f);
    EXPECT_FLOAT_EQ(store.getFloat("volumesound"), 0.5f);
    // A volume name that was never written reads as 0, not as full volume.
    EXPECT_FLOAT_EQ(p.getVolume("voice"), 0.0f);
}

TEST(Warehouse, FarmGoodsGiveOnePointPerAddToolsNone) {
    PlayGame play;
    PlayerPrefsController& p = play.prefs();
    const int exp = p.getExp();
    // The point is given per call and not per item: adding 10 and adding 0 bring one each, hence
    // exp + 2.
    p.addKho(2, 10);
    p.addKho(2, 0);
    EXPECT_EQ(p.getExp(), exp + 2);
    // idCua stands for the tools here: adding it raises the stock and the collected count, but not
    // the experience.
    const int saw = play.gm().idCua;
    p.addKho(saw, 3);
    EXPECT_EQ(p.getExp(), exp + 2);
    EXPECT_EQ(p.getVpThanhtich(saw), 3);
    p.removeVpKho(saw, 2);
    EXPECT_EQ(p.getVpKho(saw), 1);
    EXPECT_EQ(p.getVpThanhtich(saw), 3) << "using goods never lowers the collected count";
    // Removing more than is in stock empties it instead of leaving a negative count.
    p.removeVpKho(2, 50);
    EXPECT_EQ(p.getVpKho(2), 0);
}

TEST(Warehouse, OneRecheckPerBurstFiveSecondsAfterItsFirstChange) {
    PlayGame play;
    int checks = 0;
    // Replaces the order check with a counter, so each delayed re-check can be seen.
    links().checkOrder = [&] { ++checks; };
    // Lets the re-check left over from the start run out, so the burst below begins with none
    // pending.
    play.game.wait(5.5);  // the first run's goods scheduled one already
    EXPECT_EQ(checks, 1);
    // Ten changes 0.2 s apart take 2 s. The delay runs from the first one, so the re-check is due
    // at 5 s. If each change restarted it, the last change at 1.8 s would push it to 6.8 s and the
    // check at 5.1 s would fail.
    for (int i = 0; i < 10; ++i) {
        play.prefs().addKho(0, 1);
        play.game.wait(0.2);
    }
    play.game.wait(2.9);  // 4.9 s after the first of the ten
    EXPECT_EQ(checks, 1);
    play.game.wait(0.2);
    EXPECT_EQ(checks, 2);
    // The flag must drop once the re-check has run; while it is set, further changes schedule
    // nothing new.
    EXPECT_FALSE(play.prefs().runcheck);
    play.prefs().removeVpKho(0, 1);
    play.game.wait(5.1);
    EXPECT_EQ(checks, 3) << "a change after the re-check schedules the next one";
    int achievementChecks = 0;
    // The achievement check leaves one log line per run, so it must have run as often as the order
    // check: three times.
    for (const std::string& line : play.game.engine().logLines())
        achievementChecks += line == "=======>checkThanhtich";
    EXPECT_EQ(achievementChecks, 3);
}

TEST(Warehouse, RecheckWithoutAnOrderBoardStillEnds) {
    PlayGame play;
    play.game.wait(5.5);
    // If the flag stayed set here, no later change could schedule a re-check.
    EXPECT_FALSE(play.prefs().runcheck);
    play.prefs().addKho(0, 1);
    EXPECT_TRUE(play.prefs().runcheck);
}

}  // namespace
}  // namespace game::test
