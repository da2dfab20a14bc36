// The whole tutorial in the real game: a first launch played from the greeting to the balloon by
// tapping where the guide points, a restart at each step that still ends it, and the main screen
// afterwards.
#include "TutorialPlayer.h"

namespace game::test {
namespace {

TEST(TutorialEndToEnd, AFirstLaunchPlaysTheTenStepsToTheEndAndTheMainScreenWorksAfterwards) {
    TutorialPlayer p;
    p.playOn();
    ASSERT_EQ(p.saved("huongdan"), 1);
    EXPECT_EQ(p.saved("buochuongdan"), 0);
    EXPECT_EQ(p.saved("thoathuongdan"), 0);
    EXPECT_EQ(p.saved("level"), 3);
    EXPECT_EQ(p.hand(), nullptr);
    // The guide's lines, each once and in order (line 1 is skipped, the farewell never needed).
    const std::vector<std::string> lines = {
        "Hello! My name is Vidu, welcome to the Marrowdale.",
        "I will guide you in planting, breeding and building.",
        "Let's start.",
        "Click to received orders from  the broad, transport and earn money and experiences",
        "Congratulations on leveling up, keep on farming",
        "Click on the sign to open a new farming slot",
        "Very well, now head to constructing store and the manufacturing workshop",
        "Continue to click on the factory and produce pet food",
        "Very well, keep building the chicken coop",
        "Click on the cage, pull the food for the animals to eat",
        "You have gifts from faraway friends, press the balloon to receive it"};
    EXPECT_EQ(p.linesRead, lines);
    // Every control of the main screen answers, once the daily reward shown at the end is taken.
    p.run("wait 2\nexpect-active name:DailyCanvas/DialogDaily true\ntap button:btnDailyClick(0)\nwait 1.5");
    EXPECT_FALSE(p.active("name:DailyCanvas/DialogDaily"));
    for (const auto& [button, dialog] :
         {std::pair{"name:MainScreen/Settings", "name:SettingsCanvas/DialogSetting"},
          {"name:MainScreen/Shop", "name:ShopCanvas/DialogShop"},
          {"name:Trade/Houses/bangorder", "name:OrderCanvas/DialogOrder"},
          {"name:Trade/Houses/nhakho", "name:KhoCanvas/DialogKho"}}) {
        p.run(std::string("tap ") + button + "\nwait 1");
        EXPECT_TRUE(p.active(dialog)) << button;
        p.run("tap button:btnCloseClick\nwait 1");
        EXPECT_FALSE(p.active(dialog)) << button << ": its close control";
    }
}

struct Restart {
    int step;
    bool lineRead;  // the step's guide line was read before leaving
};

std::ostream& operator<<(std::ostream& os, const Restart& r) {
    return os << "step " << r.step << (r.lineRead ? ", its line read" : "");
}

std::vector<Restart> restarts() {
    std::vector<Restart> out;
    for (int step = kStepHarvest; step <= kStepBalloon; ++step)
        for (bool read : {false, true}) out.push_back({step, read});
    return out;
}

class TutorialRestart : public ::testing::TestWithParam<Restart> {};

TEST_P(TutorialRestart, ResumesTheStepAndTheTutorialStillEnds) {
    const Restart c = GetParam();
    TutorialPlayer p;
    p.playOn(c.step);
    ASSERT_EQ(p.saved("buochuongdan"), c.step);
    if (c.lineRead) p.readGuide("", 2.5);
    p.game.restart();
    p.playOn();
    EXPECT_EQ(p.saved("huongdan"), 1);
    EXPECT_EQ(p.saved("buochuongdan"), 0);
    EXPECT_EQ(p.saved("level"), 3);
}

INSTANTIATE_TEST_SUITE_P(EachStep, TutorialRestart, ::testing::ValuesIn(restarts()), [](const auto& param) {
    return "Step" + std::to_string(param.param.step) + (param.param.lineRead ? "LineRead" : "");
});

}  // namespace
}  // namespace game::test
