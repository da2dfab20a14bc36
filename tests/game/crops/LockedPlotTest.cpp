// Locked plots: sale in order by group, the price ladder, the purchase dialog and its refusals,
// the three-second opening and the bought plots coming back at start.
#include <gtest/gtest.h>

#include "FarmFixture.h"
#include "game/crops/MouseDownOdatkhoa.h"
#include "game/state/PlotPrefs.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"

namespace game::test {
namespace {

// Drives a farm through scripted taps and checks what buying locked plots leaves on screen and in
// the save. Each test seeds a Farm with saved keys, runs script text, then reads the floating
// texts, the dialog, the plots or the stored counters. The keySlodatkhoa value counts the plots
// bought in a group and keySlodat is the id the next one gets, so the tests that seed purchases
// set both: one purchase in the first group goes with 7, two with 8. Script waits let the opening
// run, so a test that needs it finished waits past three seconds.
const std::string kFirst = "Odat dat", kSecond = "Odat dat 1";

// The name holds spaces, so the selector carries its own quotes to stay one argument of the
// script's tap command.
std::string lockedSel(const std::string& group, int n) {
    return "\"name:Odat/Khoa/" + group + " khoa " + std::to_string(n) + "\"";
}

// Same path as lockedSel without the quotes, since find takes the selector directly. Gives null
// once plot n has been bought, which the tests use as proof that it left the sale.
platform::GameObject* locked(Farm& farm, const std::string& group, int n) {
    return farm.game.find("name:Odat/Khoa/" + group + " khoa " + std::to_string(n));
}

// How many floating texts show `text` now.
int floating(Farm& farm, const std::string& text) {
    int n = 0;
    // Compares whole strings across the entire scene, so a text that merely contains the wanted
    // words is not counted.
    for (const platform::Text* t : farm.game.scene()->root().getComponentsInChildren<platform::Text>())
        if (t->text == text) ++n;
    return n;
}

// Keeps the camera's own z and shifts only the view across the field.
void lookAt(Farm& farm, float x, float y) {
    platform::GameObject& cam = platform::Camera::main(*farm.game.scene())->gameObject();
    cam.setPosition({x, y, cam.position().z});
}

// The closed dialog stays in the scene as an inactive object, so the lookup has to succeed in both
// states and the active flag alone tells them apart.
bool dialogOpen(Farm& farm) { return farm.game.find("name:CropsDialogCanvas/DialogMoOdat")->activeSelf(); }

TEST(LockedPlot, BelowItsLevelSaysWhichLevelOpensItOncePerSecond) {
    // One purchase is seeded so that locked plot 1 is the one on sale; otherwise the tap would be
    // refused for its order in the group and not for the level.
    Farm farm({{keySlodatkhoa(kFirst), 1}, {keySlodat(kFirst), 7}});
    farm.run("tap " + lockedSel(kFirst, 1) + "\nwait 0.3");
    EXPECT_EQ(floating(farm, "Unlock level 3"), 1);
    EXPECT_FALSE(dialogOpen(farm));
    farm.run("tap " + lockedSel(kFirst, 1) + "\nwait 0.3");
    EXPECT_EQ(floating(farm, "Unlock level 3"), 1) << "a second tap within a second shows nothing";
    // The pause outlasts both the one-second limit and the first text, so the count is again 1 and
    // not 2.
    farm.run("wait 2\ntap " + lockedSel(kFirst, 1) + "\nwait 0.3");
    EXPECT_EQ(floating(farm, "Unlock level 3"), 1);
}

TEST(LockedPlot, SpeaksVietnameseOnAVietnameseDevice) {
    // With no gold in the save, the same farm can also show the refusal at the seed bar further
    // down.
    Farm farm({{keySlodatkhoa(kFirst), 1}, {keySlodat(kFirst), 7}, {"coin", 0}}, Farm::Tutorial::Done,
              farmDef("vi"));
    farm.run("tap " + lockedSel(kFirst, 1) + "\nwait 0.3");
    EXPECT_EQ(floating(farm, "Mở khóa cấp 3"), 1);
    // Plot 3 is empty, so tapping it opens the seed bar. Seed 1 is still locked there and shows
    // its level in the device's language.
    farm.run("tap \"type:OdatControll[idOdat=3,loodat=Odat dat]\"\nwait 0.5");
    EXPECT_EQ(farm.game.find("name:CropsCanvas/panelHatgiong/Bars/Bar0/Scroll/Content/Hatgiong 1/Lock/Text")
                  ->getComponent<platform::Text>()
                  ->text,
              "Mở khóa cấp 2");
    farm.run("tap button:btnHatgiongclick(0)\nwait 0.3");
    EXPECT_EQ(floating(farm, "Không đủ vàng"), 1);
}

TEST(LockedPlot, OnlyTheFirstOfItsGroupIsOnSale) {
    // Level 10 is well above what the second plot asks for, so only its place in the order can
    // keep the dialog shut.
    Farm farm({{"level", 10}});
    EXPECT_TRUE(locked(farm, kFirst, 0)->child(0)->activeSelf());
    EXPECT_FALSE(locked(farm, kFirst, 1)->child(0)->activeSelf());
    farm.run("tap " + lockedSel(kFirst, 1) + "\nwait 0.5");
    EXPECT_FALSE(dialogOpen(farm));
}

TEST(LockedPlot, FirstPurchaseOfTheFirstFieldBecomesPlotSix) {
    Farm farm({{"level", 2}});
    // The dialog must show the first step of the ladder, 20 gold and 1 gem, before the purchase is
    // confirmed. The last wait covers the three-second opening.
    farm.run("tap " + lockedSel(kFirst, 0) +
             "\nwait 0.5\nexpect-text name:CropsDialogCanvas/DialogMoOdat/Panel/Coin/Amount 20"
             "\nexpect-text name:CropsDialogCanvas/DialogMoOdat/Panel/Gem/Amount 1\ntap "
             "button:btnYesMoOdatClick\nwait 3.5");
    OdatControll* bought = farm.plot(kFirst, 6);
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->ttodat, "null");
    EXPECT_EQ(bought->gameObject().tag(), "odat");
    // The bought plot took id 6, so the next id moves from 6 to 7 while the purchase count goes
    // from 0 to 1.
    EXPECT_EQ(farm.saved(keySlodat(kFirst)), 7);
    EXPECT_EQ(farm.saved(keySlodatkhoa(kFirst)), 1);
    // A new save starts with 1000 gold and 30 gems: 1000 - 20 = 980 and 30 - 1 = 29.
    EXPECT_EQ(farm.saved("coin"), 980);
    EXPECT_EQ(farm.saved("gem"), 29);
}

TEST(LockedPlot, BoughtPlotsComeBackAtStartInOrderWithTheNextOnSale) {
    Farm farm({{keySlodatkhoa(kFirst), 2}, {keySlodat(kFirst), 8}});
    OdatControll* six = farm.plot(kFirst, 6);
    OdatControll* seven = farm.plot(kFirst, 7);
    ASSERT_NE(six, nullptr);
    ASSERT_NE(seven, nullptr);
    // Plots are rebuilt in the order bought, each 1.1 units further left: -4.2, then -5.3. A
    // swapped order would put saved crops on the wrong ground.
    EXPECT_NEAR(six->gameObject().position().x, -4.2f, 1e-4);
    EXPECT_NEAR(seven->gameObject().position().x, -5.3f, 1e-4);
    EXPECT_EQ(locked(farm, kFirst, 0), nullptr);
    EXPECT_EQ(locked(farm, kFirst, 1), nullptr);
    EXPECT_TRUE(locked(farm, kFirst, 2)->child(0)->activeSelf());
    // Third step of the ladder: the first plot costs 20 gold, the one after two purchases 60.
    EXPECT_EQ(locked(farm, kFirst, 2)->getComponent<MouseDownOdatkhoa>()->getCoinBuyOdatByLevel(), 60);
}

TEST(LockedPlot, RefusesWithoutTheGoldOrTheGemsAndStaysOpen) {
    Farm farm({{"level", 2}, {"coin", 10}});
    farm.run("tap " + lockedSel(kFirst, 0) + "\nwait 0.5\ntap button:btnYesMoOdatClick\nwait 0.2");
    EXPECT_EQ(floating(farm, "Not enough gold"), 1);
    EXPECT_TRUE(dialogOpen(farm));
    // Gold goes from 10 to 110, enough for the price of 20, and the gems drop from 30 to 0, so the
    // second confirmation can fail on gems alone.
    farm.prefs().addCoin(100);
    farm.prefs().exceptGem(30);
    farm.run("tap button:btnYesMoOdatClick\nwait 0.2");
    EXPECT_EQ(floating(farm, "Not enough gem"), 1);
    // Waits longer than an opening would take, to show that neither refusal started one. The gold
    // stays at 110 because a purchase short of gems takes no gold either.
    farm.run("wait 3.5");
    EXPECT_EQ(farm.saved(keySlodatkhoa(kFirst)), 0);
    EXPECT_EQ(farm.saved("coin"), 110);
}

TEST(LockedPlot, CancelPutsItBackOnSale) {
    Farm farm({{"level", 2}});
    farm.run("tap " + lockedSel(kFirst, 0) + "\nwait 0.5");
    EXPECT_TRUE(dialogOpen(farm));
    // The collider is off while the dialog is open, so the plot takes no further taps; cancelling
    // has to turn it on again or the plot could not be bought until a restart.
    EXPECT_FALSE(locked(farm, kFirst, 0)->getComponent<platform::PolygonCollider2D>()->enabled());
    farm.run("tap button:btnCloseClick\nwait 0.8");
    EXPECT_FALSE(dialogOpen(farm));
    EXPECT_TRUE(locked(farm, kFirst, 0)->getComponent<platform::PolygonCollider2D>()->enabled());
    farm.run("tap " + lockedSel(kFirst, 0) + "\nwait 0.5");
    EXPECT_TRUE(dialogOpen(farm));
}

// Regression: the opening charged the price held when it ended, which a second group's dialog
// opened meanwhile had replaced.
TEST(LockedPlot, OneOpeningAtATimeChargingThePriceConfirmed) {
    Farm farm({{"level", 10}, {keySlodatkhoa(kFirst), 2}, {keySlodat(kFirst), 8}});
    lookAt(farm, -7.6f, 4.6f);
    // The second confirmation comes 0.8 + 0.5 = 1.3 s after the first, inside the three-second
    // opening. The second group has its own ladder, so its dialog shows 20 while 60 is being paid
    // for the first.
    farm.run("tap " + lockedSel(kFirst, 2) + "\nwait 0.5\ntap button:btnYesMoOdatClick\nwait 0.8\ntap " +
             lockedSel(kSecond, 0) +
             "\nwait 0.5\nexpect-text name:CropsDialogCanvas/DialogMoOdat/Panel/Coin/Amount 20"
             "\ntap button:btnYesMoOdatClick\nwait 0.2");
    EXPECT_EQ(floating(farm, "Open the soil box, try again when it's finished"), 1);
    farm.run("wait 2.5");
    EXPECT_EQ(farm.saved(keySlodatkhoa(kFirst)), 3);
    EXPECT_NE(farm.plot(kFirst, 8), nullptr);
    EXPECT_EQ(farm.saved(keySlodatkhoa(kSecond)), 0);
    // Only the confirmed third plot is charged: 1000 - 60 = 940 gold and 30 - 3 = 27 gems. The
    // refused plot of the second group adds nothing to either.
    EXPECT_EQ(farm.saved("coin"), 940);
    EXPECT_EQ(farm.saved("gem"), 27);
}

// Regression: the price was tested at the confirmation and taken when the opening ended, so gold
// spent in between lowered it (13 of 20 gold observed).
TEST(LockedPlot, GoldSpentDuringTheOpeningCannotLowerItsPrice) {
    Farm farm({{"level", 2}, {"coin", 20}});
    farm.run("tap " + lockedSel(kFirst, 0) + "\nwait 0.5\ntap button:btnYesMoOdatClick\nwait 0.8");
    // Tries to plant while the opening still runs. The confirmation already took all 20 gold, so
    // the seed cannot be paid for and the plot stays empty.
    farm.plot(kFirst, 0)->trongcay(0);
    EXPECT_EQ(farm.plot(kFirst, 0)->ttodat, "null") << "the gold is the plot's already";
    farm.run("wait 3");
    EXPECT_NE(farm.plot(kFirst, 6), nullptr);
    EXPECT_EQ(farm.saved("coin"), 0);
    EXPECT_EQ(farm.saved("gem"), 29);
}

// The app dying during the opening: the purchase is whole, paid and counted, and the plot is there
// at the next start.
TEST(LockedPlot, AKillDuringTheOpeningKeepsThePurchaseWhole) {
    Farm farm({{"level", 2}});
    // The kill falls 1 s after the confirmation, with the opening unfinished. The script then goes
    // on in the restarted game, which rebuilds plot 6 from the save alone.
    farm.run("tap " + lockedSel(kFirst, 0) +
             "\nwait 0.5\ntap button:btnYesMoOdatClick\nwait 1\nkill\nwait 1.5");
    EXPECT_EQ(farm.saved("coin"), 980);
    EXPECT_EQ(farm.saved("gem"), 29);
    EXPECT_EQ(farm.saved(keySlodatkhoa(kFirst)), 1);
    EXPECT_EQ(farm.saved(keySlodat(kFirst)), 7);
    EXPECT_NE(farm.plot(kFirst, 6), nullptr);
    EXPECT_EQ(locked(farm, kFirst, 0), nullptr);
    EXPECT_TRUE(locked(farm, kFirst, 1)->child(0)->activeSelf());
}

TEST(LockedPlot, DuringTheTutorialOnlyTheLevelTwoPlotOpensAndConfirmingStartsStepFive) {
    Farm farm({{"buochuongdan", 4}, {"level", 3}, {"daygame62026", 15}}, Farm::Tutorial::Running);
    farm.game.wait(1.5);
    farm.run("tap " + lockedSel(kFirst, 0) + "\nwait 0.5");
    ASSERT_TRUE(dialogOpen(farm));
    // Unlike in normal play, the collider stays on behind the open dialog during the tutorial.
    EXPECT_TRUE(locked(farm, kFirst, 0)->getComponent<platform::PolygonCollider2D>()->enabled());
    farm.run("tap button:btnYesMoOdatClick\nwait 3.5");
    // The step moves on from 4 to 5 through the confirmation, and the purchase still runs to its
    // end.
    EXPECT_EQ(farm.saved("buochuongdan"), 5);
    EXPECT_NE(farm.plot(kFirst, 6), nullptr);
}

}  // namespace
}  // namespace game::test
