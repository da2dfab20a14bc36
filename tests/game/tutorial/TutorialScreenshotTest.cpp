// Renders the guide, the hands and the screen pointers of the first four steps to PNG files in the
// build folder, so they can be looked at; the test checks that each picture was written.
#include <filesystem>

#include "TutorialPlayer.h"
#include "tests/ScreenshotPath.h"

namespace game::test {
namespace {

std::string shot(const std::string& name) { return ::test::screenshotPath("tutorial_" + name + ".png"); }

TEST(TutorialScreenshots, TheGuideAndTheHandsOfTheFirstFourSteps) {
    NewPlayer p;
    p.run("wait 1.5\nscreenshot " + shot("greeting"));
    p.run(
        "tap name:TutorialCanvas/dialogNVHD\nwait 0.5\ntap name:TutorialCanvas/dialogNVHD\nwait 0.5\n"
        "tap name:TutorialCanvas/dialogNVHD\nwait 1.2\nscreenshot " +
        shot("hand_first_plot"));
    p.run("tap \"name:Odat/Odat dat/Odat 0\"\nwait 1.1\nscreenshot " + shot("hand_sickle"));
    p.runScript("harvest.txt");
    p.run("wait 2.2\nscreenshot " + shot("guide_order") +
          "\ntap name:TutorialCanvas/dialogNVHD\nwait 2.5\nscreenshot " + shot("hand_order_board"));
    p.run("tap name:Trade/Houses/bangorder\nwait 1\nscreenshot " + shot("hand_order_dialog"));
    p.run("tap name:OrderCanvas/DialogOrder/Panel/Orders/Order0\nwait 1\nscreenshot " + shot("hand_send"));
    p.run(
        "tap name:OrderCanvas/DialogOrder/Panel/Detail/Send\nwait 1\n"
        "tap name:LevelUpCanvas/DialogLevelUp/Panel/Receive\nwait 1.5\ntap name:TutorialCanvas/dialogNVHD\n"
        "wait 1.5\nscreenshot " +
        shot("hand_planting"));
    p.run("tap \"name:Odat/Odat dat/Odat 2\"\nwait 0.8");
    p.run(
        "drag \"name:CropsCanvas/panelHatgiong/Bars/Bar0/Scroll/Content/Hatgiong 0\" \"name:Odat/Odat "
        "dat/Odat 2\" "
        "0.8\nwait 1.8\nscreenshot " +
        shot("guide_unlock") +
        "\ntap name:TutorialCanvas/dialogNVHD\nwait 2\n"
        "screenshot " +
        shot("hand_locked_plot"));
    p.run("tap \"name:Odat/Khoa/Odat dat khoa 0\"\nwait 1.2\nscreenshot " + shot("pointer_unlock"));
    p.run(
        "tap name:CropsDialogCanvas/DialogMoOdat/Panel/Yes\nwait 1.8\ntap name:TutorialCanvas/dialogNVHD\n"
        "wait 1.5\nscreenshot " +
        shot("pointer_shop"));
    for (const char* name : {"greeting", "hand_first_plot", "hand_sickle", "guide_order", "hand_order_board",
                             "hand_order_dialog", "hand_send", "hand_planting", "guide_unlock",
                             "hand_locked_plot", "pointer_unlock", "pointer_shop"})
        EXPECT_TRUE(std::filesystem::exists(shot(name))) << name;
}

// From the feed mill on, as far as the tutorial itself goes: the guide, the shop pointer, the
// shop's hands on the feed mill and the chicken coop, and the hand riding the balloon in.
TEST(TutorialScreenshots, TheShopAndBalloonStepsInBothLanguages) {
    for (const std::string language : {"en", "vi"}) {
        const auto name = [&](const std::string& n) { return shot(n + "_" + language); };
        {
            NewPlayer p(language);
            p.restartAt(5, 7, 2);
            p.run("wait 1.6\nscreenshot " + name("guide_shop") +
                  "\ntap name:TutorialCanvas/dialogNVHD\nwait 1.5\n" + "screenshot " +
                  name("pointer_shop_button") + "\ntap name:MainScreen/Shop\nwait 1\nscreenshot " +
                  name("hand_shop_mill"));
        }
        {
            NewPlayer p(language);
            p.restartAt(7, 10, 3);
            p.run("wait 1.5\ntap name:MainScreen/Shop\nwait 1\nscreenshot " + name("hand_shop_coop"));
        }
        {
            NewPlayer p(language);
            p.restartAt(10, 11, 3);
            p.run("wait 1.6\ntap name:TutorialCanvas/dialogNVHD\nwait 30\nscreenshot " +
                  name("hand_balloon"));
        }
        for (const char* n :
             {"guide_shop", "pointer_shop_button", "hand_shop_mill", "hand_shop_coop", "hand_balloon"})
            EXPECT_TRUE(std::filesystem::exists(name(n))) << n;
    }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// Every step of a first launch, each hand and pointer as the player meets it, in both languages.
TEST(TutorialScreenshots, EveryStepOfAFirstLaunchInBothLanguages) {
    for (const std::string language : {"en", "vi"}) {
        TutorialPlayer p(language);
        p.shots = std::filesystem::path(FARM_BINARY_DIR) / "screenshots" / ("tutorial_" + language);
        p.playOn();
        EXPECT_EQ(p.saved("huongdan"), 1) << language;
        for (const char* n : {"01_harvest_hand", "05_mill_placing", "05_mill_dropped", "06_produce_dialog",
                              "07_shop_shop_hand", "09_feed_bag", "10_balloon_hand"})
            EXPECT_TRUE(std::filesystem::exists(p.shots / (std::string(n) + ".png"))) << language << " " << n;
    }
}

}  // namespace
}  // namespace game::test
