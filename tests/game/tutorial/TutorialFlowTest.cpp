// A new player led by the guide from the first harvest to the first plot purchase, played headless
// on a fresh profile; restarts at each of these steps.
#include "TutorialFixture.h"
#include "game/core/Until.h"
#include "game/trade/OrderController.h"

namespace game::test {
namespace {

using platform::Vec2;

void expectNear(Vec2 found, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(found.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(found.y, expected.y, 0.01f) << what;
}

void expectHandOn(const NewPlayer& p, const platform::GameObject* target, const std::string& what) {
    ASSERT_NE(target, nullptr) << what;
    ASSERT_NE(p.hand(), nullptr) << what << ": no hand";
    expectNear(p.hand()->position().xy(), target->position().xy(), what + ": the hand");
}

void expectCameraOn(const NewPlayer& p, const platform::GameObject* target, const std::string& what) {
    ASSERT_NE(target, nullptr) << what;
    expectNear(p.camera().gameObject().position().xy(), NewPlayer::viewOn(*target), what + ": the camera");
}

const platform::GameObject* orderBoard() {
    return OrderController::instance ? OrderController::instance->posOrder.get() : nullptr;
}

TEST(TutorialFlow, ANewPlayerIsLedFromTheFirstHarvestToTheFirstPlotPurchase) {
    NewPlayer p;
    p.runScript("greeting.txt");
    p.runScript("harvest.txt");
    p.run("wait 0.2\nexpect-pref buochuongdan 2");
    p.runScript("order.txt");
    p.runScript("planting.txt");
    p.runScript("unlock.txt");
    p.run("wait 3.5");
    EXPECT_EQ(p.saved("Odat datslodat"), 7) << "the bought plot joins the first field";
    EXPECT_EQ(p.saved("huongdan"), 0) << "the tutorial goes on with the feed mill";
    // Step 5 until its subsystems exist: the guide's line, then the shop pointer.
    p.run(
        "expect-active name:TutorialCanvas/dialogNVHD true\n"
        "expect-text name:TutorialCanvas/dialogNVHD/Bubble/Text \"Very well, now head to constructing store "
        "and "
        "the manufacturing workshop\"\ntap name:TutorialCanvas/dialogNVHD\nwait 1.5\n"
        "expect-active name:TutorialCanvas/Pointers/PointerShop true\nexpect-pref chat 8");
    // Regression: the guide's line sent a second balloon after the purchase had sent the first.
    EXPECT_EQ(p.game.scene()->findAllWithTag("khicau").size(), 1u);
}

TEST(TutorialHands, AFreshStartPointsAtPlotZeroHalfASecondLaterWithTheCameraOnIt) {
    NewPlayer p;
    p.run("wait 0.45");
    EXPECT_EQ(p.hand(), nullptr) << "the hand waits half a second";
    p.run("wait 0.1");
    expectHandOn(p, p.gm().objOdat0.get(), "at 0.55 s");
    p.run("wait 0.5");
    expectCameraOn(p, p.gm().objOdat0.get(), "at 1.05 s");
}

TEST(TutorialHands, HarvestingMovesTheHandInOrderThenTheOrderStepPointsAtTheBoardASecondLater) {
    NewPlayer p;
    p.runScript("greeting.txt");
    // The sickle is dragged from its panel onto the plot, clear of the plots around it.
    const auto harvest = [&](int id, const std::string& onto) {
        const std::string plot = "\"name:Odat/Odat dat/Odat " + std::to_string(id);
        p.run("tap " + plot + "\"\nwait 0.7\ndrag " + plot + "/objLuoiliem(Clone)/Content/Drag\" " + onto +
              " 0.6\nwait 0.6");
    };
    harvest(0, "-1.5,6.3");
    EXPECT_EQ(p.plot(0)->ttodat, "null");
    expectHandOn(p, &p.plot(1)->gameObject(), "after plot 0");
    harvest(1, "-2.6,6.85");
    expectHandOn(p, &p.plot(2)->gameObject(), "after plot 1");
    EXPECT_EQ(p.saved("buochuongdan"), 1);
    harvest(2, "-3.7,7.4");
    EXPECT_EQ(p.saved("buochuongdan"), 2) << "no ripe tutorial plot left";
    EXPECT_TRUE(Until::checkThuhoachlua);
    EXPECT_EQ(p.saved("vpkho0"), 6) << "three wheat from the start, three harvested";
    // The drop was 0.6 s ago: the board's hook runs 1 s after it, its hand shows 0.5 s later and
    // its camera arrives 0.8 s later.
    p.run("wait 0.3");
    EXPECT_EQ(p.hand(), nullptr) << "the board's hook waits 1 s";
    p.run("wait 0.7");
    expectHandOn(p, orderBoard(), "the board's hand");
    p.run("wait 0.3");
    expectCameraOn(p, orderBoard(), "the board's camera");
}

TEST(TutorialHands, TheOrderDialogPointsAtTheOrderThenAtTheSendButton) {
    NewPlayer p;
    p.restartAt(2, 5, 1);
    p.run("wait 2\ntap name:Trade/Houses/bangorder\nwait 0.1");
    EXPECT_EQ(p.hand(), nullptr) << "opening the dialog removes the board's hand";
    p.run("wait 0.5");
    const platform::GameObject* order = p.game.find("name:OrderCanvas/DialogOrder/Panel/Orders/Order0");
    ASSERT_NE(p.hand(), nullptr);
    EXPECT_EQ(p.hand()->parent(), order) << "the interface hand sits on the first order";
    p.run("tap name:OrderCanvas/DialogOrder/Panel/Orders/Order0\nwait 0.6");
    ASSERT_NE(p.hand(), nullptr);
    EXPECT_EQ(p.hand()->parent(), p.game.find("name:OrderCanvas/DialogOrder/Panel/Detail/Send"));
}

TEST(TutorialResume, LeavingAtEachOfTheFirstFourStepsResumesThatStep) {
    {
        NewPlayer p;
        p.restartAt(1, 4, 1);
        p.run("wait 0.55");
        expectHandOn(p, p.gm().objOdat0.get(), "step 1");
        p.run("wait 0.5");
        expectCameraOn(p, p.gm().objOdat0.get(), "step 1");
    }
    {
        NewPlayer p;
        p.restartAt(2, 5, 1);
        p.run("wait 0.9");
        EXPECT_EQ(p.hand(), nullptr) << "step 2: the board's hook waits 1 s";
        p.run("wait 1");
        expectHandOn(p, orderBoard(), "step 2");
        expectCameraOn(p, orderBoard(), "step 2");
    }
    {
        NewPlayer p;
        p.restartAt(3, 6, 2);
        p.run("wait 1.2");
        EXPECT_FLOAT_EQ(p.camera().orthographicSize, 3);
        // The tutorial plots are replanted 0.5 s after they start; the planting plot stays empty.
        EXPECT_EQ(p.plot(2)->ttodat, "null");
        EXPECT_EQ(p.saved("odatOdat dat2"), 0);
        expectHandOn(p, &p.plot(2)->gameObject(), "step 3");
        expectCameraOn(p, &p.plot(2)->gameObject(), "step 3");
        p.run(
            "tap \"name:Odat/Odat dat/Odat 2\"\nwait 0.3\nexpect-active name:CropsCanvas/panelHatgiong true");
    }
    {
        NewPlayer p;
        p.restartAt(4, 7, 2);
        p.run("wait 0.9");
        EXPECT_EQ(p.hand(), nullptr) << "step 4: the locked plot's pointer waits 1 s";
        p.run("wait 0.7");
        const platform::GameObject* locked =
            p.gm().odatKhoa.empty() ? nullptr : p.gm().odatKhoa.front().get();
        expectCameraOn(p, locked, "step 4");
        expectHandOn(p, locked, "step 4");
    }
}

TEST(TutorialResume, TheStepAndItsSavedKeysSurviveTheRestart) {
    for (int step : {1, 2, 3, 4}) {
        NewPlayer p;
        p.restartAt(step, 4 + step - 1, step < 3 ? 1 : 2);
        p.run("wait 2");
        EXPECT_EQ(p.saved("buochuongdan"), step);
        EXPECT_EQ(p.saved("thoathuongdan"), 1) << step;
        EXPECT_EQ(p.saved("huongdan"), 0) << step;
        EXPECT_FALSE(p.gm().dialogNVHD->activeSelf())
            << "step " << step << ": its line was read before leaving";
    }
}

TEST(TutorialChat, LeavingWhileTheGuideSpeaksShowsTheLineAgain) {
    NewPlayer p;
    p.restartAt(2, 4, 1);
    p.run(
        "wait 1.5\nexpect-active name:TutorialCanvas/dialogNVHD true\n"
        "expect-text name:TutorialCanvas/dialogNVHD/Bubble/Text \"Click to received orders from  the broad, "
        "transport and earn money and experiences\"");
}

TEST(TutorialChat, TheGuideSpeaksVietnameseOnAVietnameseDevice) {
    NewPlayer p("vi");
    p.run(
        "wait 1.5\nexpect-text name:TutorialCanvas/dialogNVHD/Bubble/Text "
        "\"Chào bạn! Tôi tên là Vidu, chào mừng bạn đến với Marrowdale.\"\n"
        "tap name:TutorialCanvas/dialogNVHD\nwait 0.4\n"
        "expect-text name:TutorialCanvas/dialogNVHD/Bubble/Text "
        "\"Tôi sẽ hướng dẫn bạn trồng cây, chăn nuôi và xây dựng.\"");
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// On screen: a tap there reaches it.
bool onScreen(const NewPlayer& p, const platform::GameObject& o) {
    const platform::Vec2 s = p.camera().worldToScreen(o.position().xy());
    return s.x > 0 && s.y > 0 && s.x < 1280 && s.y < 720;
}

// Regression: a balloon sent again after a restart at step 10 took the camera off the map with it,
// out where the balloon enters, and the player never saw it arrive.
TEST(TutorialResume, TheBalloonSentAgainAtStepTenIsWaitedForOnTheMapAndEndsTheTutorial) {
    NewPlayer p;
    p.restartAt(10, 11, 3);
    p.run(
        "wait 1.5\nexpect-active name:TutorialCanvas/dialogNVHD true\ntap "
        "name:TutorialCanvas/dialogNVHD\nwait 1.5");
    const platform::GameObject* balloon = p.game.scene()->findWithTag("khicau");
    ASSERT_NE(balloon, nullptr) << "the tutorial's balloon is sent again";
    const platform::Vec2 view = p.camera().gameObject().position().xy();
    const GameManagerControll& gm = p.gm();
    ASSERT_FALSE(gm.tfKhicau.empty());
    expectNear(view, NewPlayer::viewOn(*gm.tfKhicau.front()), "the camera waits at the gift point");
    ASSERT_NE(p.hand(), nullptr);
    EXPECT_EQ(p.hand()->parent(), balloon) << "the hand rides the balloon";
    // The balloon flies in from the edge of the map and stops in view.
    p.run("wait 30");
    EXPECT_TRUE(onScreen(p, *balloon));
    p.run("tap tag:khicau\nwait 0.5");
    EXPECT_EQ(p.saved("huongdan"), 1);
    EXPECT_EQ(p.saved("buochuongdan"), 0);
    EXPECT_EQ(p.hand(), nullptr);
}

}  // namespace
}  // namespace game::test
