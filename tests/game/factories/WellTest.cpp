// The well played headless: its timer from the saved start, the ready marker, collecting, finishing
// with diamonds, and a new well confirmed on a cell.
#include <gtest/gtest.h>

#include "FactoryFarm.h"
#include "game/core/Until.h"
#include "game/factories/GiengController.h"
#include "game/state/GameContent.h"
#include "game/state/WellPrefs.h"
#include "tests/game/core/KcConfirmSteps.h"

namespace game::test {
namespace {

constexpr int kWellCell = 41, kCan = 77;

// Goes through the game's own key helper and config, so the tests read and write the entry that
// the controller uses for that cell.
std::string wellKey(int cell) { return keyTimeStarGieng(gameContent().config, cell); }

TEST(Well, FillsOnItsTimerAndIsCollectedWithATap) {
    FactoryFarm farm;
    GiengController* well = nullptr;
    {
        // The fill takes 600 seconds, so a start 598 seconds ago leaves 2 on the clock, or 1 if a
        // second ticks over while the farm loads.
        farm.restartWith({{wellKey(kWellCell), Until::timeNow() - 598}});
        well = farm.place("well", kWellCell)->getComponent<GiengController>();
    }
    EXPECT_EQ(well->trangthai, "phattrien");
    EXPECT_LE(well->timeClock, 2);
    EXPECT_GE(well->timeClock, 1);
    EXPECT_FALSE(well->objchothuhoach);
    // Longer than the 2 seconds that can be left, so the well must turn ready within this wait.
    farm.game.wait(2.5);
    EXPECT_EQ(well->trangthai, "thuhoach");
    ASSERT_TRUE(well->objchothuhoach);
    farm.run("tap type:MouseDownObjThuhoachNhamay\nwait 2");
    const int cans = farm.prefs().getVpKho(kCan);
    EXPECT_TRUE(cans == 2 || cans == 4) << cans;
    EXPECT_EQ(well->trangthai, "phattrien");
    // The script waits 2 after the tap, so a start written at the collection may already be that
    // old.
    EXPECT_GE(farm.saved(wellKey(kWellCell)), Until::timeNow() - 2)
        << "the timer restarted at the collection";
    // The well's key stays apart from the well kind's next-copy level.
    EXPECT_EQ(farm.saved("gieng" + std::to_string(kWellCell)), 0);
}

TEST(Well, WithAskingOnNoSpendsNothing) {
    FactoryFarm farm;
    farm.restartWith({{wellKey(kWellCell), Until::timeNow()}, {"Diamod", 5}});
    // The balance of 5 covers the price of 2, so it is the answer no, and not a lack of diamonds,
    // that keeps the 5 unspent.
    askBeforeDiamonds(farm.prefs());
    auto* well = farm.place("well", kWellCell)->getComponent<GiengController>();
    well->buyKcpt();
    EXPECT_EQ(kcQuestion(), spendQuestion(2));
    farm.run(kAnswerNo);
    EXPECT_EQ(farm.saved("Diamod"), 5);
    EXPECT_NE(farm.saved(wellKey(kWellCell)), 0);
    EXPECT_NE(well->trangthai, "thuhoach");
}

TEST(Well, ASavedStartOfZeroIsReadyAndDiamondsFinishIt) {
    FactoryFarm farm;
    farm.restartWith({{wellKey(kWellCell), 0}});
    auto* well = farm.place("well", kWellCell)->getComponent<GiengController>();
    farm.game.wait(0.2);
    EXPECT_EQ(well->trangthai, "thuhoach");

    // The farm is restarted, so the well has to be placed and fetched again before it is used.
    farm.restartWith({{wellKey(kWellCell), Until::timeNow()}, {"Diamod", 1}});
    well = farm.place("well", kWellCell)->getComponent<GiengController>();
    well->buyKcpt();  // the full price is 2
    EXPECT_EQ(farm.saved("Diamod"), 1);
    farm.run("expect-active \"text:Not enough diamond\" true");
    // Brings the balance from 1 to exactly 2, so the second try succeeds, leaves 0 diamonds and
    // sets the saved start to 0, the value that means ready.
    farm.prefs().addDiamod(1);
    well->buyKcpt();
    farm.game.wait(0.1);
    EXPECT_EQ(farm.saved("Diamod"), 0);
    EXPECT_EQ(farm.saved(wellKey(kWellCell)), 0);
    EXPECT_EQ(well->trangthai, "thuhoach");
}

TEST(Well, ANewWellConfirmedOnACellIsNotReadyAfterARestart) {
    // Confirmed on cell 0 too, where a copy-then-clear of the start would wipe it.
    for (int cell : {kWellCell, 0}) {
        FactoryFarm farm;
        auto* well = farm.place("well", cell, true)->getComponent<GiengController>();
        // Taken before the wait, so the equality below shows that the saved start is the moment of
        // placing and not the later confirmation.
        const int bought = Until::timeNow();
        farm.game.wait(1);
        well->confirmOnCell(-1, cell, true);
        EXPECT_EQ(farm.saved(wellKey(cell)), bought) << "cell " << cell;
        farm.restartWith();
        well = farm.place("well", cell)->getComponent<GiengController>();
        EXPECT_EQ(well->trangthai, "phattrien") << "cell " << cell;
        EXPECT_GT(well->timeClock, 590);
    }
}

TEST(Well, MovingTakesItsTimerAlong) {
    FactoryFarm farm;
    // A start 100 seconds old can be told from a fresh one, so a move that restarted the timer
    // would fail here.
    farm.restartWith({{wellKey(kWellCell), Until::timeNow() - 100}});
    auto* well = farm.place("well", kWellCell)->getComponent<GiengController>();
    const int start = farm.saved(wellKey(kWellCell));
    well->confirmOnCell(kWellCell, kWellCell + 1, false);
    EXPECT_EQ(farm.saved(wellKey(kWellCell + 1)), start);
    EXPECT_EQ(farm.saved(wellKey(kWellCell)), 0);
    // Source and target are the same cell, so copying the start and then clearing the source would
    // leave 0.
    well->confirmOnCell(kWellCell + 1, kWellCell + 1, false);
    EXPECT_EQ(farm.saved(wellKey(kWellCell + 1)), start) << "confirmed where it stood";
}

}  // namespace
}  // namespace game::test
