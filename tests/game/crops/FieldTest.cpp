// The field as the game starts it, the saved plot keys, and the tap rule on plots.
#include <gtest/gtest.h>

#include "FarmFixture.h"
#include "game/core/Until.h"
#include "game/crops/GameManagerOdatKhoa.h"
#include "game/state/PlotPrefs.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/view/Camera.h"

namespace game::test {
namespace {

TEST(Field, StartsWithSixEmptyPlotsAndTheFirstLockedPlotOfEachGroupOnSale) {
    Farm farm;
    for (int id = 0; id < 6; ++id) {
        OdatControll* p = farm.plot("Odat dat", id);
        ASSERT_NE(p, nullptr) << "plot " << id;
        EXPECT_EQ(p->ttodat, "null");
        EXPECT_EQ(p->gameObject().tag(), "odat");
    }
    EXPECT_EQ(farm.plot("Odat dat", 6), nullptr);
    EXPECT_EQ(farm.saved(keySlodat("Odat dat")), 6) << "the first run's counter";
    for (const char* group : {"Odat dat", "Odat dat 1", "Odat dat 2"}) {
        auto& list = *lockedListOf(farm.gm(), group);
        ASSERT_FALSE(list.empty()) << group;
        EXPECT_TRUE(list.front()->child(0)->activeSelf()) << group;
        EXPECT_FALSE(list[1]->child(0)->activeSelf()) << group;
    }
    for (const auto& line : farm.cropProblems()) ADD_FAILURE() << line;
}

TEST(PlotKeys, AreTheGroupNameAndThePlotIdWithoutSeparators) {
    EXPECT_EQ(keyCayOdat("Odat dat", 7), "odatOdat dat7");
    EXPECT_EQ(keyIdcay("Odat dat", 7), "odatOdat dat7cay");
    EXPECT_EQ(keyTimeStartCay("Odat dat 1", 0), "timestartCayOdat dat 10");
    EXPECT_EQ(keyTuoinuoc("Odat dat 2", 3), "tuoinuocOdat dat 23");
    EXPECT_EQ(keyCayllLon("Odat dat 2", 3), "caylllonOdat dat 23");
    EXPECT_EQ(keyTimeStartHeo("Odat dat 2", 3), "timecayllheoOdat dat 23");
    EXPECT_EQ(keyCayheo("Odat dat 2", 3), "cayheoOdat dat 23");
    EXPECT_EQ(keySlodat("Odat dat 1"), "Odat dat 1slodat");
    EXPECT_EQ(keySlodatkhoa("Odat dat 1"), "Odat dat 1slodatkhoa");
    // The space before the group's last digit keeps plot 0 of "Odat dat 1" apart from plot 10.
    EXPECT_NE(keyCayOdat("Odat dat 1", 0), keyCayOdat("Odat dat", 10));
}

TEST(PlotKeys, PlantingItemNineOnPlotZeroOfTheSecondFieldWritesItsThreeKeys) {
    Farm farm({{"level", 10}, {keySlodatkhoa("Odat dat 1"), 1}, {keySlodat("Odat dat 1"), 1}});
    platform::GameObject& cam = platform::Camera::main(*farm.game.scene())->gameObject();
    cam.setPosition({-7.0f, 3.5f, cam.position().z});
    farm.run(
        "tap \"type:OdatControll[idOdat=0,loodat=Odat dat 1]\"\nwait 0.5\n"
        "expect-active name:CropsCanvas/panelHatgiong/Bars/Bar1 true\ntap button:btnHatgiongclick(9)\nwait "
        "0.1");
    const int now = Until::timeNow();
    EXPECT_EQ(farm.saved("odatOdat dat 10"), 1);
    EXPECT_EQ(farm.saved("odatOdat dat 10cay"), 9);
    EXPECT_NEAR(farm.saved("timestartCayOdat dat 10"), now, 1);
    EXPECT_FALSE(farm.game.prefs().hasKey("odatOdat dat10"));
    EXPECT_EQ(farm.saved("coin"), 1000 - 18);
    EXPECT_EQ(farm.plot("Odat dat 1", 0)->ttodat, "caypt");
}

// A press and release less than 0.2 units and 0.2 s apart opens the seed bar; farther does not.
// The camera is held still, as when a tool is out, so the finger's move is a move in the world.
TEST(TapRule, NeedsTheReleaseCloseToThePress) {
    struct Case {
        int dx;  // pixels the finger moves between press and release
        bool opens;
    };
    // 720 px show 11 units: 0.2 units are about 13 px.
    for (const Case c : {Case{0, true}, Case{6, true}, Case{20, false}}) {
        Farm farm;
        platform::TouchCameraController::checkCamFollow = true;
        platform::GameObject* plot = &farm.plot("Odat dat", 4)->gameObject();
        const platform::Vec2 at =
            platform::Camera::main(*farm.game.scene())->worldToScreen(plot->position().xy());
        const auto px = [](float v) { return std::to_string(static_cast<int>(v)); };
        farm.run("press screen:" + px(at.x) + "," + px(at.y) + "\nmove screen:" +
                 px(at.x + static_cast<float>(c.dx)) + "," + px(at.y) + "\nrelease\nwait 0.3");
        EXPECT_EQ(farm.game.find("name:CropsCanvas/panelHatgiong")->activeSelf(), c.opens) << c.dx << " px";
    }
}

// While a dialog is open, or a bought object is placed or moved, a plot takes no taps.
TEST(TapRule, PlotsIgnoreTapsWhileADialogIsOpenOrAnObjectIsPlacedOrMoved) {
    bool* const modes[] = {&Until::showPanel, &Until::checkInstanceObj, &Until::moveObj};
    for (bool* mode : modes) {
        Farm farm;
        *mode = true;
        farm.run("tap \"type:OdatControll[idOdat=4,loodat=Odat dat]\"\nwait 0.3");
        EXPECT_FALSE(farm.game.find("name:CropsCanvas/panelHatgiong")->activeSelf());
        *mode = false;
        farm.run("tap \"type:OdatControll[idOdat=4,loodat=Odat dat]\"\nwait 0.3");
        EXPECT_TRUE(farm.game.find("name:CropsCanvas/panelHatgiong")->activeSelf());
    }
}

}  // namespace
}  // namespace game::test
