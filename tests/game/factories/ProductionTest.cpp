// Factories played headless: the saved queue and tray, dragging recipes onto slots, production
// across restarts, the tray collected, extra slots bought.
#include <gtest/gtest.h>

#include "FactoryFarm.h"
#include "game/core/Until.h"
#include "game/factories/FactoryRules.h"
#include "game/factories/NhamayControll.h"
#include "game/factories/SPChothuhoach.h"
#include "game/state/FactoryPrefs.h"
#include "tests/game/core/KcConfirmSteps.h"

namespace game::test {
namespace {

const std::string kMill = "feed_mill", kTag = "maythucan";
constexpr int kCell = 40, kId = 0;
constexpr int kWheat = 0, kChickenFeed = 19, kPigFeed = 20, kCorn = 1, kCarrot = 2;

// Taps the factory open, then drags a recipe from the list onto the making slot. The factory must
// already be placed. The text ends with a newline so that callers can append more script lines,
// and the dialog is still open for them.
std::string drag(const std::string& recipe) {
    return "tap tag:" + kTag + "\nwait 0.7\ndrag " + panelPart(kMill, "List/Content/Recipe" + recipe) + " " +
           panelPart(kMill, "Slots/Making") + " 0.6\nwait 0.7\n";
}

TEST(FactoryPrefs, QueueAndTrayKeepTheirEntriesAPrefix) {
    FactoryFarm farm;
    PlayerPrefsController& p = farm.prefs();
    // Five ids are offered to a queue of four entries, so 33 is dropped and the first four stay in
    // order.
    for (int id : {12, 30, 31, 32, 33}) addListVp(p, kTag, kId, id);
    EXPECT_EQ(getListMake(p, kTag, kId), (std::vector<int>{12, 30, 31, 32}))
        << "a full queue takes nothing more";
    // The last argument is the current length of the queue, and the head is what leaves: 4 takes
    // 12 away, then 3 takes 30, and the rest move down to slots 0 and 1.
    removeListMake(p, kTag, kId, 4);
    removeListMake(p, kTag, kId, 3);
    EXPECT_EQ(getListMake(p, kTag, kId), (std::vector<int>{31, 32}));
    // The slot freed at the end must read 0 again, or the old entry would still count as queued.
    EXPECT_EQ(farm.saved(keyListMake(kTag, kId, 2)), 0);
    removeListMake(p, kTag, kId, 7);
    EXPECT_EQ(getListMake(p, kTag, kId).size(), 2u) << "a count outside 1..4 changes nothing";
    for (int id : {40, 41, 42}) setThuhoach(p, kTag, kId, id);
    // The tray is removed from by index, not by length: index 1 takes out 41, and 42 moves down to
    // close the gap.
    removeItemListThuhoach(p, kTag, kId, 1);
    EXPECT_EQ(getListThuhoach(p, kTag, kId), (std::vector<int>{40, 42}));
    // Two factories of one kind never share keys.
    addListVp(p, kTag, 1, 50);
    EXPECT_EQ(getListMake(p, kTag, 1), (std::vector<int>{50}));
    EXPECT_EQ(getListMake(p, kTag, 11).size(), 0u);
}

TEST(Production, RecipeWithExactlyEnoughIsQueuedAndOneShortIsRefused) {
    struct Case {
        int wheat;
        bool queued;
    } cases[] = {{2, true}, {1, false}};
    // One batch of chicken feed takes 2 wheat. With 2 the stock falls to 0 and the feed is queued;
    // with 1 nothing is taken and a message appears. Each case gets its own farm, so no queue or
    // stock carries over.
    for (const Case& c : cases) {
        FactoryFarm farm({{"vpkho" + std::to_string(kWheat), c.wheat}});
        farm.place(kMill, kCell);
        farm.run(drag(std::to_string(kChickenFeed)));
        EXPECT_EQ(getListMake(farm.prefs(), kTag, kId),
                  c.queued ? std::vector<int>{kChickenFeed} : std::vector<int>{})
            << c.wheat << " wheat";
        EXPECT_EQ(farm.prefs().getVpKho(kWheat), c.queued ? 0 : c.wheat);
        if (!c.queued) farm.run("expect-active \"text:Not enough material\" true");
        if (c.queued) {
            auto* mill =
                dynamic_cast<NhamayControll*>(farm.game.find("tag:" + kTag)->getComponent<NhamayControll>());
            EXPECT_TRUE(mill->producing());
            // The start time is later than the fixed clock's value because the start-up cover and
            // the waits in the script have already moved the clock on.
            EXPECT_GT(farm.saved(keyTimeStartSanpham(kTag, kId)), FactoryFarm::kNow);
        }
        EXPECT_TRUE(farm.factoryProblems().empty()) << farm.factoryProblems().front();
    }
}

TEST(Production, AKillRightAfterTheDropKeepsTheProductQueued) {
    FactoryFarm farm({{"vpkho" + std::to_string(kWheat), 5}});
    farm.place(kMill, kCell);
    // The game is killed after the drop, so the spent wheat and the queue entry must both be in
    // the save by then: 5 - 2 = 3 wheat and one feed queued. The checks read only saved values, so
    // the mill is not placed again.
    farm.run(drag(std::to_string(kChickenFeed)) + "kill");
    farm.game.wait(FactoryFarm::kCoverSeconds);
    EXPECT_EQ(farm.prefs().getVpKho(kWheat), 3);
    EXPECT_EQ(getListMake(farm.prefs(), kTag, kId), (std::vector<int>{kChickenFeed}))
        << "ingredients gone, queue empty";
}

TEST(Production, AQueueOfThreeCompletesAcrossRestarts) {
    const int t = 60;  // chicken feed takes 60 s
    FactoryFarm farm;
    // The start lies 150 s back: two products of 60 s are done and the third has run for 30 s.
    const int start = Until::timeNow() - (2 * t + t / 2);
    farm.restartWith({{keyListMake(kTag, kId, 0), kChickenFeed},
                      {keyListMake(kTag, kId, 1), kChickenFeed},
                      {keyListMake(kTag, kId, 2), kChickenFeed},
                      {keyTimeStartSanpham(kTag, kId), start}});
    // Placing the mill restores it from the records written above, and that moves the finished
    // products from the queue to the tray.
    auto* mill = farm.place(kMill, kCell)->getComponent<NhamayControll>();
    EXPECT_EQ(getListThuhoach(farm.prefs(), kTag, kId), (std::vector<int>{kChickenFeed, kChickenFeed}));
    EXPECT_EQ(getListMake(farm.prefs(), kTag, kId), (std::vector<int>{kChickenFeed}));
    EXPECT_EQ(farm.saved(keyTimeStartSanpham(kTag, kId)), start + 2 * t)
        << "the third started when the second ended";
    // At most 30 s remain; the bound is not an exact value because the clock also runs during the
    // start-up cover.
    EXPECT_LE(mill->timeClock, t / 2);
    farm.game.frames(1);
    ASSERT_TRUE(mill->objchothuhoach);
    EXPECT_EQ(mill->objchothuhoach->getComponent<SPChothuhoach>()->shownIcons(), 2);
    // Time away finishes the third.
    farm.restartWith({{keyTimeStartSanpham(kTag, kId), Until::timeNow() - t}});
    farm.place(kMill, kCell);
    EXPECT_EQ(getListThuhoach(farm.prefs(), kTag, kId).size(), 3u);
    EXPECT_TRUE(getListMake(farm.prefs(), kTag, kId).empty());
    // A tap collects the tray: 4 bags a batch, last first, 0.3 s apart.
    farm.run("tap tag:" + kTag + "\nwait 1.2");
    // Three batches of 4 bags make 12, and the 1.2 s wait leaves room for three collections 0.3 s
    // apart.
    EXPECT_EQ(farm.prefs().getVpKho(kChickenFeed), 12);
    EXPECT_TRUE(getListThuhoach(farm.prefs(), kTag, kId).empty());
}

TEST(Production, TheClockRunsInTheDialogAndDiamondsFinishTheHead) {
    FactoryFarm farm(
        {{"vpkho" + std::to_string(kCorn), 2}, {"vpkho" + std::to_string(kCarrot), 1}, {"Diamod", 10}});
    farm.place(kMill, kCell);
    farm.run(drag(std::to_string(kPigFeed)));
    auto* mill = farm.game.find("tag:" + kTag)->getComponent<NhamayControll>();
    // Pig feed runs for longer than 170 s, so plenty of time is left on the clock when the head is
    // finished with a diamond below.
    EXPECT_GT(mill->timeClock, 170);
    // The expected text is made from the mill's own clock just before the script line runs, with
    // no wait between, so both show the same second. With 175 s left it would be "02:55".
    farm.run("expect-text " + panelPart(kMill, "Slots/Making/Progress/Fill/Time") + " " +
             demthoigian(mill->timeClock));
    farm.run("expect-text " + panelPart(kMill, "Slots/Making/Buy/Price") + " 1");
    farm.run("tap " + panelPart(kMill, "Slots/Making/Buy") + "\nwait 1");
    // Finishing the head costs the 1 diamond shown as its price, 10 - 1 = 9, and the product goes
    // to the tray as if its time had run out.
    EXPECT_EQ(farm.saved("Diamod"), 9);
    EXPECT_EQ(getListThuhoach(farm.prefs(), kTag, kId), (std::vector<int>{kPigFeed}));
    EXPECT_TRUE(getListMake(farm.prefs(), kTag, kId).empty());
    farm.run("expect-active " + panelPart(kMill, "Slots/Making/Icon") + " false");
}

TEST(Production, WithAskingOnNoSpendsNothingOnTheHeadOrAnExtraSlot) {
    FactoryFarm farm(
        {{"vpkho" + std::to_string(kCorn), 2}, {"vpkho" + std::to_string(kCarrot), 1}, {"Diamod", 10}});
    askBeforeDiamonds(farm.prefs());
    farm.place(kMill, kCell);
    farm.run(drag(std::to_string(kPigFeed)));
    farm.run("tap " + panelPart(kMill, "Slots/Making/Buy") + "\nwait 0.2");
    // The question must name the price of the head. After the answer no, the diamonds and the
    // queued product are both unchanged.
    EXPECT_EQ(kcQuestion(), spendQuestion(1));
    farm.run(kAnswerNo + "\nwait 1");
    EXPECT_EQ(farm.saved("Diamod"), 10);
    EXPECT_EQ(getListMake(farm.prefs(), kTag, kId), (std::vector<int>{kPigFeed}));

    farm.run("tap " + panelPart(kMill, "Slots/Extra0") +
             "\nwait 0.5\ntap button:btnYesMothemOsxClick\nwait 0.2");
    EXPECT_EQ(kcQuestion(), spendQuestion(2));
    farm.run(kAnswerNo + "\nwait 0.7");
    EXPECT_EQ(farm.saved(keyThemOsx(kTag, kId, 0)), 0);
    EXPECT_EQ(farm.saved("Diamod"), 10);
    // The purchase dialog stays open after a no, so its button is tapped again without going back
    // to the slot. Only the yes spends: 10 - 2 = 8.
    farm.run("tap button:btnYesMothemOsxClick\nwait 0.2\n" + kAnswerYes + "\nwait 0.7");
    EXPECT_EQ(farm.saved(keyThemOsx(kTag, kId, 0)), 1);
    EXPECT_EQ(farm.saved("Diamod"), 8);
}

TEST(Production, ExtraSlotsCostTwoThreeSevenInOrderAndNeedTheDiamonds) {
    // Eleven diamonds pay for the first two slots, 11 - 2 = 9 and 9 - 3 = 6, and leave one too few
    // for the third.
    FactoryFarm farm({{"Diamod", 11}});
    farm.place(kMill, kCell);
    // The second extra slot stays hidden until the first is bought, which is why the purchases
    // below go in slot order.
    farm.run("tap tag:" + kTag + "\nwait 0.7\nexpect-active " + panelPart(kMill, "Slots/Extra1") + " false");
    const struct { int slot, price, diamondsAfter; } buys[] = {{0, 2, 9}, {1, 3, 6}};
    for (const auto& b : buys) {
        const std::string s = std::to_string(b.slot);
        farm.run("tap " + panelPart(kMill, "Slots/Extra" + s) + "\nwait 0.5\nexpect-text " +
                 "name:/FactoryCanvas/DialogThemOsx/Panel/Price/Amount " + std::to_string(b.price) +
                 "\ntap button:btnYesMothemOsxClick\nwait 0.7");
        EXPECT_EQ(farm.saved(keyThemOsx(kTag, kId, b.slot)), 1) << "slot " << s;
        EXPECT_EQ(farm.saved("Diamod"), b.diamondsAfter);
    }
    // Slot 2 costs 7; with 6 the dialog refuses and stays open.
    farm.run(
        "tap " + panelPart(kMill, "Slots/Extra2") +
        "\nwait 0.5\nexpect-text name:/FactoryCanvas/DialogThemOsx/Panel/Price/Amount 7\ntap "
        "button:btnYesMothemOsxClick\nwait 0.2\nexpect-active \"text:Not enough diamod\" true\nexpect-active "
        "name:/FactoryCanvas/DialogThemOsx true");
    EXPECT_EQ(farm.saved(keyThemOsx(kTag, kId, 2)), 0);
    EXPECT_EQ(farm.saved("Diamod"), 6);
}

TEST(Production, ABoughtSlotQueuesASecondProduct) {
    FactoryFarm farm({{"vpkho" + std::to_string(kWheat), 4}, {keyThemOsx(kTag, kId, 0), 1}});
    farm.place(kMill, kCell);
    // The first drag leaves the dialog open, so the second starts straight from the recipe list.
    // It drops on the extra slot, which the saved record marks as bought, and the two batches use
    // all 4 wheat.
    farm.run(drag(std::to_string(kChickenFeed)) + "drag " + panelPart(kMill, "List/Content/Recipe19") + " " +
             panelPart(kMill, "Slots/Extra0") + " 0.6\nwait 0.7");
    EXPECT_EQ(getListMake(farm.prefs(), kTag, kId), (std::vector<int>{kChickenFeed, kChickenFeed}));
    EXPECT_EQ(farm.prefs().getVpKho(kWheat), 0);
    farm.run("expect-active " + panelPart(kMill, "Slots/Extra0/Picture") + " true");
}

TEST(Production, DuringTheTutorialTheFactoryAnswersOnlyStepSix) {
    struct Case {
        int step, stepAfter;
        bool opens;
    } cases[] = {{5, 5, false}, {6, 7, true}};
    // At step 5 a tap on the factory changes nothing; at step 6 it opens the dialog and moves the
    // tutorial on to step 7.
    for (const Case& c : cases) {
        FactoryFarm farm;
        // The constructor has already saved the tutorial as done, so these values replace that,
        // and the restart makes the game read them.
        farm.restartWith({{"huongdan", 0}, {"buochuongdan", c.step}, {"thoathuongdan", 0}});
        farm.place(kMill, kCell);
        farm.run("tap tag:" + kTag + "\nwait 0.7");
        EXPECT_EQ(farm.saved("buochuongdan"), c.stepAfter) << "step " << c.step;
        EXPECT_EQ(farm.game.find("name:/FactoryCanvas/DialogNhamay")->activeSelf(), c.opens)
            << "step " << c.step;
    }
}

}  // namespace
}  // namespace game::test
