// Growth on a plot, with a wheat of 30 s and an apple tree of 100 s. A plot's countdown restarts
// from its saved start, so each stage is checked by saving a start that many seconds ago.
#include <gtest/gtest.h>

#include "FarmFixture.h"
#include "game/core/Until.h"
#include "game/state/PlotPrefs.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Text.h"
#include "tests/game/core/KcConfirmSteps.h"

namespace game::test {
namespace {

// Item ids, which are also positions in the items list; quickFarmDef() shortens the growth of
// these same two.
constexpr int kWheat = 0, kApple = 13;
// Tests that use kTrees first save 1 under its slodatkhoa and slodat keys, so that its plot 0 is
// there after the fixture's restart.
const std::string kFirst = "Odat dat", kTrees = "Odat dat 2";

struct Stage {
    int timeClock;  // seconds left
    int stage;      // picture shown, gd1..gd7
};

// Restarts the plot's countdown as if it had been planted `timeCay - left` seconds ago.
void growTo(Farm& farm, OdatControll& plot, int left) {
    // For a 30 s wheat with 19 s left this saves a start 11 s ago. It must be written before
    // caypt(), which works out the seconds left from the saved value.
    setTimeStartCay(farm.prefs(), plot.loodat, plot.idOdat, Until::timeNow() - (plot.timeCay - left));
    plot.caypt(plot.idCay);
}

// Each row restarts the same plot, so rows are independent of the real time that passes and can be
// listed in any order. A row with 0 seconds left expects caypt() to go straight to the ripe state,
// without a tick in between.
void expectStages(Farm& farm, OdatControll& plot, const std::vector<Stage>& stages) {
    for (const Stage& s : stages) {
        growTo(farm, plot, s.timeClock);
        EXPECT_EQ(plot.timeClock, s.timeClock);
        EXPECT_EQ(plot.shownStage(), s.stage) << s.timeClock << " s left";
        EXPECT_EQ(plot.ttodat, s.timeClock > 0 ? "caypt" : "thuhoach") << s.timeClock << " s left";
    }
}

TEST(Growth, AnnualCropShowsItsThirdsThenRipens) {
    Farm farm({}, Farm::Tutorial::Done, quickFarmDef());
    OdatControll& plot = *farm.plot(kFirst, 0);
    plot.trongcay(kWheat);
    EXPECT_EQ(plot.timeCay, 30);
    // A third of 30 s is 10 s, so the picture changes just below 20 and just below 10 seconds
    // left. The rows sit on both sides of each change to catch an off-by-one comparison.
    expectStages(farm, plot, {{30, 1}, {20, 1}, {19, 2}, {10, 2}, {9, 3}, {1, 3}, {0, 4}});
}

TEST(Growth, TreeShowsItsFifthsOnTheFirstGrowthAndHalvesWhenGrown) {
    Farm farm({{kTrees + "slodatkhoa", 1}, {kTrees + "slodat", 1}}, Farm::Tutorial::Done, quickFarmDef());
    OdatControll& tree = *farm.plot(kTrees, 0);
    tree.trongcay(kApple);
    // A fifth of 100 s is 20 s, giving changes below 80, 60, 40 and 20 seconds left, and the sixth
    // picture when ripe.
    expectStages(
        farm, tree,
        {{100, 1}, {80, 1}, {79, 2}, {60, 2}, {59, 3}, {40, 3}, {39, 4}, {20, 4}, {19, 5}, {1, 5}, {0, 6}});
    // Marks the tree as grown. The next growTo() picks this up, and the tree then uses only
    // pictures 4 and 5, changing below 50 s, half of its 100 s.
    setCayllLon(farm.prefs(), kTrees, 0, 1);
    expectStages(farm, tree, {{67, 4}, {50, 4}, {49, 5}, {1, 5}, {0, 6}});
}

TEST(Growth, CountsDownOnceASecondAndRipens) {
    Farm farm({}, Farm::Tutorial::Done, quickFarmDef());
    OdatControll& plot = *farm.plot(kFirst, 0);
    plot.trongcay(kWheat);
    growTo(farm, plot, 21);
    // One and a half seconds take in one tick and stop halfway to the next, so the check doesn't
    // depend on the exact frame of a tick. The following second brings the count from 20 to 19,
    // across the first stage change.
    farm.game.wait(1.5);
    EXPECT_EQ(plot.timeClock, 20);
    EXPECT_EQ(plot.shownStage(), 1);
    farm.game.wait(1);
    EXPECT_EQ(plot.timeClock, 19);
    EXPECT_EQ(plot.shownStage(), 2);
    growTo(farm, plot, 1);
    EXPECT_FALSE(plot.boxClick->enabled());
    farm.game.wait(1);
    EXPECT_EQ(plot.ttodat, "thuhoach");
    EXPECT_EQ(plot.shownStage(), 4);
    EXPECT_TRUE(plot.boxClick->enabled()) << "a ripe crop takes taps on its tall box";
}

TEST(Growth, WateredTreeRegrowsWithAThirdDone) {
    // A saved start of 0 reads as planted long ago, so the tree loads ripe and can be harvested at
    // once. The vpkho77 entry is the single watering can that tuoinuocphattrien() uses up below.
    Farm farm({{kTrees + "slodatkhoa", 1},
               {kTrees + "slodat", 1},
               {keyCayOdat(kTrees, 0), 1},
               {keyIdcay(kTrees, 0), kApple},
               {keyTimeStartCay(kTrees, 0), 0},
               {"vpkho77", 1}},
              Farm::Tutorial::Done, quickFarmDef());
    OdatControll& tree = *farm.plot(kTrees, 0);
    ASSERT_EQ(tree.ttodat, "thuhoach");
    tree.thuhoach();
    EXPECT_EQ(tree.ttodat, "tuoinuoc");
    EXPECT_EQ(tree.shownStage(), 4);
    EXPECT_EQ(farm.saved("vpkho13"), 2) << "a tree gives two";
    tree.tuoinuocphattrien();
    EXPECT_EQ(farm.saved("vpkho77"), 0);
    EXPECT_EQ(farm.saved(keyTuoinuoc(kTrees, 0)), 0);
    EXPECT_EQ(tree.ttodat, "caypt");
    // Watering saves a start a third of the growth time in the past: 100 / 3 drops to 33, which
    // leaves 100 - 33 = 67 seconds.
    EXPECT_EQ(tree.timeClock, 67) << "two thirds of 100 s left";
    EXPECT_EQ(tree.shownStage(), 4);
    // The wither countdown stops at its next tick.
    farm.game.wait(2);
    EXPECT_EQ(tree.ttodat, "caypt");
}

TEST(Growth, HarvestedTreeWithersAfterHalfItsTimeAndIsNeverWatered) {
    Farm farm({{kTrees + "slodatkhoa", 1},
               {kTrees + "slodat", 1},
               {keyCayOdat(kTrees, 0), 1},
               {keyIdcay(kTrees, 0), kApple},
               {keyTimeStartCay(kTrees, 0), 0}},
              Farm::Tutorial::Done, quickFarmDef());
    OdatControll& tree = *farm.plot(kTrees, 0);
    tree.thuhoach();
    // The wait for water is half the growth time, 100 / 2, counted from the harvest.
    EXPECT_EQ(tree.timeClockHeo, 50);
    // Without a watering can the tree goes on waiting, its marker back.
    tree.tuoinuocphattrien();
    EXPECT_EQ(tree.ttodat, "tuoinuoc");
    EXPECT_TRUE(tree.tuoinuoc);
    // Harvested 49 s ago: one second to go.
    setTimeStartHeo(farm.prefs(), kTrees, 0, Until::timeNow() - 49);
    // Reads the harvest time saved above and restarts the wither countdown from it, as caypt()
    // does for growth: 50 - 49 leaves 1 second.
    tree.chayCayheo();
    EXPECT_EQ(tree.timeClockHeo, 1);
    EXPECT_EQ(tree.ttodat, "tuoinuoc");
    farm.game.wait(1.2);
    EXPECT_EQ(tree.ttodat, "cayheo");
    EXPECT_EQ(tree.shownStage(), 7);
    EXPECT_EQ(farm.saved(keyCayheo(kTrees, 0)), 1);
    // The cans arrive only after the tree has withered. Watering must then change nothing, so both
    // cans stay in stock and the tree stays in "cayheo".
    farm.prefs().addKho(77, 2);
    tree.tuoinuocphattrien();
    EXPECT_EQ(farm.saved("vpkho77"), 2);
    EXPECT_EQ(tree.ttodat, "cayheo");
}

TEST(Finishing, DiamondPriceFallsWithTheTimeLeft) {
    Farm farm({{kTrees + "slodatkhoa", 1}, {kTrees + "slodat", 1}}, Farm::Tutorial::Done, quickFarmDef());
    OdatControll& tree = *farm.plot(kTrees, 0);
    tree.trongcay(kApple);
    // The price isn't simply proportional to the time left: 80 s still costs the full 5, though
    // four fifths of 5 would be 4. At the low end it is still 1 with 10 s to go.
    const std::pair<int, int> prices[] = {{100, 5}, {80, 5}, {70, 3}, {60, 3}, {40, 2}, {30, 1}, {10, 1}};
    for (const auto& [left, price] : prices) {
        growTo(farm, tree, left);
        EXPECT_EQ(tree.getKcpt(), price) << left << " s left";
    }
}

TEST(Finishing, WithAskingOnNoSpendsNothingAndYesRipens) {
    Farm farm({{"Diamod", 5}}, Farm::Tutorial::Done, quickFarmDef());
    askBeforeDiamonds(farm.prefs());
    OdatControll& plot = *farm.plot(kFirst, 0);
    plot.trongcay(kWheat);
    // Read while the crop is growing, because the price depends on the seconds left. The same
    // figure has to appear in the question and in the sum taken after Yes.
    const int price = plot.getKcpt();
    // With asking on, this call only opens the question; the diamonds and the crop stay as they
    // are until an answer comes. No closes it for good, so the test has to call buyKcpt() again
    // before it can answer Yes.
    plot.buyKcpt();
    EXPECT_EQ(kcQuestion(), spendQuestion(price));
    farm.run(kAnswerNo);
    EXPECT_EQ(kcQuestion(), "");
    EXPECT_EQ(farm.saved("Diamod"), 5);
    EXPECT_EQ(plot.ttodat, "caypt");
    plot.buyKcpt();
    farm.run(kAnswerYes);
    EXPECT_EQ(farm.saved("Diamod"), 5 - price);
    EXPECT_EQ(plot.ttodat, "thuhoach");
}

TEST(Finishing, DiamondsRipenAtOnceAndTooFewSaySo) {
    Farm farm({{"Diamod", 1}}, Farm::Tutorial::Done, quickFarmDef());
    OdatControll& plot = *farm.plot(kFirst, 0);
    plot.trongcay(kWheat);
    // This test leaves asking off, so the purchase completes inside the call and can be checked
    // without running a frame.
    plot.buyKcpt();
    EXPECT_EQ(farm.saved("Diamod"), 0);
    EXPECT_EQ(plot.ttodat, "thuhoach");
    // Finishing saves a start of 0, which counts as long ripe, so the crop is still ripe after a
    // restart.
    EXPECT_EQ(farm.saved(keyTimeStartCay(kFirst, 0)), 0);
    // Regression: a panel still open over a crop that ripened charged for it again.
    farm.prefs().addDiamod(3);
    plot.buyKcpt();
    EXPECT_EQ(farm.saved("Diamod"), 3);
    OdatControll& other = *farm.plot(kFirst, 1);
    other.trongcay(kWheat);
    // Takes back the three diamonds so that the other plot's purchase is refused for lack of them.
    farm.prefs().exceptDiamod(3);
    other.buyKcpt();
    EXPECT_EQ(other.ttodat, "caypt");
    farm.game.frames(2);
    int shown = 0;
    for (const auto* t : farm.game.scene()->root().getComponentsInChildren<platform::Text>())
        shown += t->text == "Not enough diamond";
    EXPECT_EQ(shown, 1);
}

TEST(Finishing, GrowthPillTakesHalfTheTimeLeftAndAtLeastThirtySeconds) {
    Farm farm({{kTrees + "slodatkhoa", 1}, {kTrees + "slodat", 1}}, Farm::Tutorial::Done, quickFarmDef());
    OdatControll& tree = *farm.plot(kTrees, 0);
    tree.trongcay(kApple);
    // Half of 100 is 50. Half of 40 is only 20, so the 30 s minimum applies and 10 remain. With 20
    // left the minimum exceeds what remains, and the count stops at 0 instead of going negative.
    const std::pair<int, int> cuts[] = {{100, 50}, {40, 10}, {20, 0}};
    for (const auto& [left, after] : cuts) {
        growTo(farm, tree, left);
        tree.speedTime();
        EXPECT_EQ(tree.timeClock, after) << left << " s left";
    }
    EXPECT_EQ(tree.ttodat, "thuhoach") << "nothing left: ripe in the first tick";
}

// Regression: the pill moved the countdown but not the saved start, so a restart gave the
// whole time back.
TEST(Finishing, AGrowthPillsSavingOutlivesARestart) {
    Farm farm({{kTrees + "slodatkhoa", 1}, {kTrees + "slodat", 1}}, Farm::Tutorial::Done, quickFarmDef());
    OdatControll& tree = *farm.plot(kTrees, 0);
    tree.trongcay(kApple);
    // Half of 98 is 49, above the 30 s minimum. To survive the restart, the saved start has to
    // move back to 51 seconds ago, since 100 - 51 = 49.
    growTo(farm, tree, 98);
    tree.speedTime();
    EXPECT_EQ(tree.timeClock, 49);
    farm.game.restart();
    // Two frames let the plots start without a whole second passing, which would take a tick off
    // the expected 49. The tree reference belongs to the scene before the restart, so the plot is
    // looked up again.
    farm.game.frames(2);
    EXPECT_EQ(farm.plot(kTrees, 0)->timeClock, 49);
    EXPECT_EQ(farm.plot(kTrees, 0)->ttodat, "caypt");
}

// Regression: a pill pressed on a panel whose crop had ripened meanwhile was used up for nothing.
TEST(Finishing, APillIsKeptWhenTheCropRipenedWhileItsPanelWasOpen) {
    Farm farm({{"vpkho82", 1}}, Farm::Tutorial::Done, quickFarmDef());
    OdatControll& plot = *farm.plot(kFirst, 0);
    plot.trongcay(kWheat);
    // One second is enough to open the panel, 0.3 s after the tap, while the crop still grows. The
    // longer wait then lets it ripen under the open panel.
    growTo(farm, plot, 1);
    farm.run(
        "tap \"type:OdatControll[idOdat=0,loodat=Odat dat]\"\nwait 0.3\nexpect-active type:DonghoGame true"
        "\nwait 1.5");
    ASSERT_EQ(plot.ttodat, "thuhoach");
    farm.run("tap button:_btnSpeedTimeClick\nwait 0.3");
    EXPECT_EQ(farm.saved("vpkho82"), 1);
}

// Regression: every physics step over a plot it could not pay for left one more copy of the text.
TEST(Planting, WithTooLittleGoldSaysSoOneTextAtATime) {
    Farm farm({{"coin", 1}});
    const std::string plot = "\"type:OdatControll[idOdat=2,loodat=Odat dat]\"";
    // The tap opens the seed bar, then the drag keeps the wheat seed over the same plot for 1.5 s,
    // long enough for many physics steps to try the planting that one coin can't pay for.
    farm.run("tap " + plot + "\nwait 0.5\ndrag button:btnHatgiongclick(0) " + plot + " " + plot + " " + plot +
             " 1.5");
    int shown = 0;
    for (const auto* t : farm.game.scene()->root().getComponentsInChildren<platform::Text>())
        shown += t->text == "Not enough gold";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(farm.plot(kFirst, 2)->ttodat, "null");
    EXPECT_EQ(farm.saved("coin"), 1);
}

TEST(Growth, RestoresFromTheSavedStartAfterARestart) {
    Farm farm;
    farm.plot(kFirst, 1)->trongcay(kWheat);
    farm.game.wait(4);
    farm.game.restart();
    farm.game.frames(2);
    OdatControll& plot = *farm.plot(kFirst, 1);
    EXPECT_EQ(plot.ttodat, "caypt");
    // This farm uses the normal content, where the wheat takes 20 s: 4 s of play leave 16, still
    // in the first third, which lasts down to 14.
    EXPECT_EQ(plot.timeClock, 16);
    EXPECT_EQ(plot.shownStage(), 1);
    // Ten minutes away: ripe when the game comes back.
    farm.run("clock 2026-06-15T09:10:00\nrestart\nframes 2");
    EXPECT_EQ(farm.plot(kFirst, 1)->ttodat, "thuhoach");
}

TEST(Growth, RestoresRipeFromAStartOfZeroOrInTheFutureAndEmptyOnceHarvested) {
    // Three saves in one start: plot 2 has a start of 0, plot 3 is marked empty but keeps a crop
    // id, and plot 4 starts in the future. The fixture's mid-June clock reads about 16.9 million
    // (month x 2592000 + day x 86400 + seconds of the day), well below 33000000.
    Farm farm({{keyCayOdat(kFirst, 2), 1},
               {keyIdcay(kFirst, 2), 1},
               {keyTimeStartCay(kFirst, 2), 0},
               {keyCayOdat(kFirst, 3), 0},
               {keyIdcay(kFirst, 3), 1},
               {keyCayOdat(kFirst, 4), 1},
               {keyIdcay(kFirst, 4), 6},
               {keyTimeStartCay(kFirst, 4), 33000000}});
    EXPECT_EQ(farm.plot(kFirst, 2)->ttodat, "thuhoach");
    EXPECT_EQ(farm.plot(kFirst, 3)->ttodat, "null") << "an emptied plot keeps its crop id, unread";
    EXPECT_EQ(farm.plot(kFirst, 4)->ttodat, "thuhoach") << "a start after now: the clock went back";
    // An annual plot restored ripe ends its start with the tall box off; its own collider still works.
    EXPECT_FALSE(farm.plot(kFirst, 2)->boxClick->enabled());
}

TEST(Growth, DamagedSaveWithAnItemThatIsNoCropLeavesThePlotEmpty) {
    // The plot is marked as planted, but with an id that is no crop. Loading has to treat it as
    // empty and carry on.
    Farm farm({{keyCayOdat(kFirst, 0), 1}, {keyIdcay(kFirst, 0), 40}});
    EXPECT_EQ(farm.plot(kFirst, 0)->ttodat, "null");
    EXPECT_FALSE(farm.cropProblems().empty()) << "the save's fault is logged";
}

}  // namespace
}  // namespace game::test
