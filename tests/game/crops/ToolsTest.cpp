// The tools dragged over plots: sickle, basket, watering can and shovel; and the harvest pop-up.
#include <gtest/gtest.h>

#include "FarmFixture.h"
#include "game/crops/GameManagerOdat.h"
#include "game/crops/HatgiongForllow.h"
#include "game/state/PlotPrefs.h"
#include "platform/anim/Animator.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/view/Camera.h"

namespace game::test {
namespace {

// Seeds plots with ripe crops or with trees in a given state, takes a tool from the bubble a
// tapped plot shows, drags it across plots and checks which of them it changed. Results are read
// twice over: ttodat gives the live state of a plot, the saved keys what a restart would find. The
// sickle, watering can and shovel are all reached as DragLuoiliem and told apart by its tuoinuoc
// and xoacay fields. The planting and pop-up tests call the game's functions directly, without any
// drag.
const std::string kFirst = "Odat dat", kSecond = "Odat dat 1", kTrees = "Odat dat 2";
constexpr int kWheat = 0, kRice = 7, kApple = 13;

// Ids start again at 0 in each group, so the selector needs the group as well as the id. The
// quotes keep the spaces of the group name inside one script argument.
std::string plotSel(const std::string& group, int id) {
    return "\"type:OdatControll[idOdat=" + std::to_string(id) + ",loodat=" + group + "]\"";
}

// Brings plots outside the starting view within reach of the scripted pointer; z stays as it was.
void lookAt(Farm& farm, float x, float y) {
    platform::GameObject& cam = platform::Camera::main(*farm.game.scene())->gameObject();
    cam.setPosition({x, y, cam.position().z});
}

// Saved keys of a ripe crop on a plot.
Saved ripe(const std::string& group, int id, int item) {
    // Start time 0 lies so far back that the crop is ripe at load whatever its growing time.
    return {{keyCayOdat(group, id), 1}, {keyIdcay(group, id), item}, {keyTimeStartCay(group, id), 0}};
}

// Saved keys of a harvested tree that waits for water since `since`.
Saved waiting(int id, int since) {
    // The keyCayOdat entry must stay first, as a test below changes it through front(). A recent
    // since keeps the tree waiting; one far enough back would let it wither.
    return {{keyCayOdat(kTrees, id), 1},
            {keyIdcay(kTrees, id), kApple},
            {keyTuoinuoc(kTrees, id), 1},
            {keyCayllLon(kTrees, id), 1},
            {keyTimeStartHeo(kTrees, id), since}};
}

// Joins any number of key lists in argument order through a fold over the comma operator, so a
// test can add its own keys to those of the helpers.
template <class... Lists>
Saved all(Lists... lists) {
    Saved out;
    (out.insert(out.end(), lists.begin(), lists.end()), ...);
    return out;
}

TEST(Sickle, HarvestsAnnualPlotsOfBothFieldsButNoTreeAndSwingsOnlyOverTheFirst) {
    // Plot 3 belongs to the first field from the start, but plot 0 of the other two groups exists
    // only once bought, hence their purchase keys.
    Farm farm(all(ripe(kFirst, 3, kWheat), ripe(kSecond, 0, kRice), ripe(kTrees, 0, kApple),
                  Saved{{kSecond + "slodatkhoa", 1},
                        {kSecond + "slodat", 1},
                        {kTrees + "slodatkhoa", 1},
                        {kTrees + "slodat", 1}}));
    lookAt(farm, -7.5f, 3.8f);
    // The sickle is taken from the bubble of plot 3 and has to cross that same plot when it
    // leaves, which already harvests it.
    farm.run("tap " + plotSel(kFirst, 3) + "\nwait 0.5\npress type:DragLuoiliem\nmove " + plotSel(kFirst, 3));
    farm.run("move " + plotSel(kFirst, 3) + "\nframes 3");
    platform::GameObject* sickle = farm.game.scene()->findWithTag("luoiliem");
    ASSERT_NE(sickle, nullptr);
    EXPECT_EQ(farm.saved(keyCayOdat(kFirst, 3)), 0) << "harvested on the way in";
    farm.run("move " + plotSel(kSecond, 0) + "\nframes 3\nmove " + plotSel(kSecond, 0) + "\nframes 3");
    EXPECT_EQ(farm.saved(keyCayOdat(kSecond, 0)), 0);
    // The rice was harvested all the same: the swing is only an animation flag, and the harvest
    // does not depend on it.
    EXPECT_FALSE(sickle->getComponent<platform::Animator>()->getBool("thuhoach")) << "no swing over odat2";
    farm.run("move " + plotSel(kTrees, 0) + "\nframes 3\nmove " + plotSel(kTrees, 0) +
             "\nframes 3\nrelease\nwait 0.2");
    EXPECT_EQ(farm.plot(kTrees, 0)->ttodat, "thuhoach") << "only the basket picks a tree";
    EXPECT_EQ(farm.saved("vpkho0"), 4);
    EXPECT_EQ(farm.saved("vpkho7"), 1);
    // No apple reached the store, which agrees with the tree still being ripe after the sickle
    // passed over it twice.
    EXPECT_EQ(farm.saved("vpkho13"), 0);
}

TEST(Sickle, SwingsWhileOverARipePlotOfTheFirstField) {
    Farm farm(all(ripe(kFirst, 0, kWheat), ripe(kFirst, 3, kWheat)));
    // The sickle is first parked at a screen point away from the ripe plots, so the swing flag
    // starts from false and its change can be put down to plot 3.
    farm.run("tap " + plotSel(kFirst, 0) +
             "\nwait 0.5\npress type:DragLuoiliem\nmove screen:900,300\nframes 2");
    platform::GameObject* sickle = farm.game.scene()->findWithTag("luoiliem");
    ASSERT_NE(sickle, nullptr);
    platform::Animator& swing = *sickle->getComponent<platform::Animator>();
    EXPECT_FALSE(swing.getBool("thuhoach"));
    // Over a ripe plot, harvested at once: the swing starts, and stops once the sickle leaves.
    farm.run("move " + plotSel(kFirst, 3) + "\nframes 3");
    // The plot is already empty when the swing is checked, so the swing has to last while the
    // sickle stays over it and not end with the harvest.
    EXPECT_EQ(farm.saved(keyCayOdat(kFirst, 3)), 0);
    EXPECT_TRUE(swing.getBool("thuhoach"));
    farm.run("move screen:900,300\nframes 3");
    EXPECT_FALSE(swing.getBool("thuhoach"));
    farm.run("move screen:900,300\nrelease\nwait 0.2");
    // The flag is static and so shared by the whole process; left set, it would keep the camera
    // bound after the tool is gone.
    EXPECT_FALSE(platform::TouchCameraController::checkCamFollow)
        << "the camera is free once the tool is gone";
}

// The sickle left its bubble behind, empty, over the harvested plot until the bubble timed out.
TEST(Sickle, ItsBubbleGoesOnceTheSickleIsOutAndTheFieldIsHarvested) {
    Farm farm(all(ripe(kFirst, 0, kWheat), ripe(kFirst, 3, kWheat)));
    farm.run("tap " + plotSel(kFirst, 0) + "\nwait 0.5");
    // This raw pointer is good only until the drag, which destroys the bubble. Later checks ask
    // the dialogTime handle again, which then gives null.
    platform::GameObject* bubble = farm.gm().dialogTime.get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isDescendantOf(&farm.plot(kFirst, 0)->gameObject()));
    farm.run("press type:DragLuoiliem\nmove " + plotSel(kFirst, 0) + "\nframes 3\nmove " +
             plotSel(kFirst, 3) + "\nframes 3\nmove " + plotSel(kFirst, 3) + "\nframes 3");
    EXPECT_EQ(farm.saved(keyCayOdat(kFirst, 0)), 0);
    EXPECT_EQ(farm.saved(keyCayOdat(kFirst, 3)), 0);
    EXPECT_EQ(farm.gm().dialogTime.get(), nullptr) << "no bubble while the sickle is out";
    farm.run("move " + plotSel(kFirst, 3) + "\nrelease\nwait 0.2");
    EXPECT_EQ(farm.game.find("type:DragLuoiliem"), nullptr);
    // Searches every plot and not just the tapped one, so a bubble left under another parent plot
    // would be found too.
    for (OdatControll* p : farm.game.scene()->root().getComponentsInChildren<OdatControll>())
        EXPECT_EQ(p->gameObject().findInDescendants("objLuoiliem(Clone)"), nullptr) << p->gameObject().name();
    EXPECT_EQ(farm.plot(kFirst, 0)->ttodat, "null");
}

TEST(WateringCan, WatersEveryWaitingTreeItPassesOncePerCan) {
    const int now = 16880400;  // 2026-06-15 09:00:00
    Farm farm(all(waiting(0, now), waiting(1, now),
                  Saved{{kTrees + "slodatkhoa", 2}, {kTrees + "slodat", 2}, {"vpkho77", 3}}));
    lookAt(farm, -12.0, 2.0);
    // The number in the panel must match the stock of 3 cans before any water is used.
    farm.run("tap " + plotSel(kTrees, 0) + "\nwait 0.5\nexpect-text \"name:" + "Odat/Odat dat 2/" +
             farm.plot(kTrees, 0)->gameObject().name() + "/objTuoinuoc(Clone)/Content/Count/Number\" 3");
    farm.run("drag type:DragLuoiliem[tuoinuoc=true] " + plotSel(kTrees, 0) + " " + plotSel(kTrees, 1) +
             " 1\nwait 0.3");
    // Two trees passed, one can each: 3 - 2 = 1. A tree watered again on a later frame of the same
    // drag would bring this lower.
    EXPECT_EQ(farm.saved("vpkho77"), 1);
    EXPECT_EQ(farm.plot(kTrees, 0)->ttodat, "caypt");
    EXPECT_EQ(farm.plot(kTrees, 1)->ttodat, "caypt");
    EXPECT_EQ(farm.saved(keyTuoinuoc(kTrees, 1)), 0);
}

TEST(Shovel, DigsOutOnlyTheTreeItWasTakenFor) {
    const int now = 16880400;
    Farm farm(
        all(waiting(0, now), waiting(1, now), Saved{{kTrees + "slodatkhoa", 2}, {kTrees + "slodat", 2}}));
    lookAt(farm, -12.0, 2.0);
    // The shovel is taken at tree 1 but dragged over tree 0 first, so a shovel that dug up
    // whatever it touched would remove the wrong tree.
    farm.run("tap " + plotSel(kTrees, 1) + "\nwait 0.5\ndrag type:DragLuoiliem[xoacay=true] " +
             plotSel(kTrees, 0) + " " + plotSel(kTrees, 1) + " 1");
    EXPECT_EQ(farm.saved(keyCayOdat(kTrees, 0)), 1) << "not the tree last tapped";
    EXPECT_EQ(farm.saved(keyCayOdat(kTrees, 1)), 0);
    // The save shows the plot empty straight after the drag, but the live plot turns to null only
    // once the digging is over, so the test waits before reading ttodat.
    farm.game.wait(2.5);
    EXPECT_EQ(farm.plot(kTrees, 1)->ttodat, "null");
    EXPECT_EQ(farm.saved(keyCayllLon(kTrees, 1)), 0);
    EXPECT_EQ(farm.plot(kTrees, 0)->ttodat, "tuoinuoc");
}

// Saved keys of a withered tree.
Saved withered(int id, int since) {
    // Adds the withered mark behind the waiting keys, leaving their order unchanged.
    Saved keys = waiting(id, since);
    keys.push_back({keyCayheo(kTrees, id), 1});
    return keys;
}

// These four keys make up the tree state that must not pass to the next tree. The key is printed
// on failure to show which one was left.
void expectCleanTreeKeys(const Farm& farm, int id) {
    for (const std::string& key : {keyTuoinuoc(kTrees, id), keyCayllLon(kTrees, id),
                                   keyTimeStartHeo(kTrees, id), keyCayheo(kTrees, id)})
        EXPECT_EQ(farm.saved(key), 0) << key;
}

// The plot is written empty and its tree state cleared in one frame: a kill during the digging
// left the withering for the next tree planted there.
TEST(Shovel, ATreeDugOutAndKilledDuringTheDiggingLeavesCleanKeys) {
    const int now = 16880400;
    Farm farm(all(withered(0, now - 100), Saved{{kTrees + "slodatkhoa", 1}, {kTrees + "slodat", 1}}));
    lookAt(farm, -12.0, 2.0);
    farm.run("tap " + plotSel(kTrees, 0) + "\nwait 0.5\ndrag type:DragLuoiliem[xoacay=true] " +
             plotSel(kTrees, 0) + " " + plotSel(kTrees, 0) + " 1");
    // Stops here if the digging never began, since the kill would then prove nothing.
    ASSERT_EQ(farm.saved(keyCayOdat(kTrees, 0)), 0);
    farm.game.kill();
    farm.game.frames(2);
    expectCleanTreeKeys(farm, 0);
    // Planting again shows the effect of clean keys: the new tree grows, where a leftover withered
    // mark would have spoiled it.
    farm.plot(kTrees, 0)->trongcay(kApple);
    EXPECT_EQ(farm.plot(kTrees, 0)->ttodat, "caypt");
}

TEST(Planting, ATreeStartsFromCleanKeysWhateverTheEmptyPlotHeld) {
    const int now = 16880400;
    Saved stale = withered(0, now - 100);
    // Relies on keyCayOdat being the first entry made by waiting; with 0 there the plot loads
    // empty while the other tree keys keep their old values.
    stale.front().second = 0;  // the plot is empty, its tree keys left over
    Farm farm(all(stale, Saved{{kTrees + "slodatkhoa", 1}, {kTrees + "slodat", 1}}));
    ASSERT_EQ(farm.plot(kTrees, 0)->ttodat, "null");
    farm.plot(kTrees, 0)->trongcay(kApple);
    EXPECT_EQ(farm.plot(kTrees, 0)->ttodat, "caypt");
    expectCleanTreeKeys(farm, 0);
    // Starts again from the save, so the second check covers what planting wrote and not just the
    // state in memory.
    farm.restartWith({});
    EXPECT_EQ(farm.plot(kTrees, 0)->ttodat, "caypt") << "not restored withered";
}

TEST(HarvestPopup, GivesOneBonusToolOrPillAboutOneTimeInTen) {
    Farm farm;
    platform::GameObject& at = farm.plot(kFirst, 0)->gameObject();
    constexpr int kPopups = 400;
    // No frame runs between the calls, so all 400 pop-ups are the same age and one wait of 5.1 s
    // outlasts them all.
    for (int i = 0; i < kPopups; ++i) _sinhObjThuhoach(&at, 40, "nhamay");
    int bonus = 0;
    // Sums the stock of the bonus items, whose ids run from idCua up to but not including
    // idSpeedTime.
    for (int id = farm.gm().idCua; id < farm.gm().idSpeedTime; ++id)
        bonus += farm.saved("vpkho" + std::to_string(id));
    // One in ten of 400 is about 40; the bounds of 20 and 80 leave room for chance while still
    // catching a rate that is half or double.
    EXPECT_GT(bonus, kPopups / 20);
    EXPECT_LT(bonus, kPopups / 5);
    EXPECT_EQ(farm.saved("vpkho" + std::to_string(farm.gm().idSpeedTime)), 0) << "the upper end is not drawn";
    farm.game.wait(5.1);
    int left = 0;
    // Pop-ups hang directly under the scene root, so its own children are enough to search; each
    // match adds 1.
    for (int i = 0; i < farm.game.scene()->root().childCount(); ++i)
        left += farm.game.scene()->root().child(i)->name() == "objThuhoach(Clone)";
    EXPECT_EQ(left, 0) << "every pop-up goes after 5 s";
}

TEST(HarvestPopup, UnknownKindShowsNothing) {
    Farm farm;
    // No frame runs between the two counts, so nothing but the call itself could add an object to
    // the root.
    const int before = farm.game.scene()->root().childCount();
    _sinhObjThuhoach(&farm.plot(kFirst, 0)->gameObject(), 0, "banh");
    EXPECT_EQ(farm.game.scene()->root().childCount(), before);
}

}  // namespace
}  // namespace game::test
