// The countdown panel over something that grows: its texts, its price and its two controls,
// which reach only the object the panel was opened for.
#include <gtest/gtest.h>

#include "game/core/DonghoGame.h"
#include "game/core/Until.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/core/CountdownFakes.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

struct CountdownPanel : ::testing::Test {
    PlayGame play{Profile::AfterTutorial};
    platform::Scene& scene = *play.game.scene();

    // Looks the panel up afresh each time and gives null once it is gone, since every opening
    // makes a new one.
    DonghoGame* clock() const {
        platform::GameObject* panel = play.gm().dialogTime.get();
        return panel ? panel->getComponent<DonghoGame>() : nullptr;
    }
    // The title is reached by child position, so this depends on the order of children in the
    // panel's layout.
    std::string title() const {
        return play.gm().dialogTime->child(0)->child(1)->getComponent<platform::Text>()->text;
    }
    std::vector<std::string> floatingTexts() const { return shownFloatingTexts(*play.game.scene()); }
};

TEST_F(CountdownPanel, PlotPanelCountsDownAndGoesAfterThreeSeconds) {
    FakePlot* plot = placeFake<FakePlot>(scene, "plot", {1, 2, 0});
    plot->price = 7;
    // The plot has to be set before the panel opens, because the panel reads its price and crop
    // from there and not from the object passed in.
    play.gm().objOdatclick = plot;
    // 3725 seconds is 3600 + 2 * 60 + 5, which must read as 1h2m5s.
    play.gm().showCanvasTime(&plot->gameObject(), 3725, false);
    DonghoGame* c = clock();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(play.gm().dialogTime->parent(), &plot->gameObject());
    EXPECT_EQ(c->txtTime->text, "1h2m5s");
    EXPECT_EQ(c->txtKcpt->text, "7");
    EXPECT_EQ(title(), "Wheat");
    EXPECT_EQ(c->timeCay, 20) << "the crop's catalog time";
    // Slightly over one second, so that exactly one tick has passed.
    play.game.wait(1.05);
    EXPECT_EQ(c->txtTime->text, "1h2m4s");
    // This brings the total to 3.05 seconds, just past the panel's life.
    play.game.wait(2.0);
    EXPECT_FALSE(play.gm().dialogTime) << "the panel lives 3 s";
}

TEST_F(CountdownPanel, FinishNowGoesToThePlotAndHidesThePanel) {
    FakePlot* plot = placeFake<FakePlot>(scene, "plot", {0, 0, 0});
    play.gm().objOdatclick = plot;
    play.gm().showCanvasTime(&plot->gameObject(), 100, false);
    clock()->_btnBuyClick();
    EXPECT_EQ(plot->bought, 1);
    // The panel is only switched off here, not destroyed, so the reference still holds.
    EXPECT_FALSE(play.gm().dialogTime->activeSelf());
}

TEST_F(CountdownPanel, GrowthPillNeedsAPillInTheWarehouse) {
    FakePlot* plot = placeFake<FakePlot>(scene, "plot", {0, 0, 0});
    play.gm().objOdatclick = plot;
    play.gm().showCanvasTime(&plot->gameObject(), 100, false);
    // With no pill in stock the press must stop at the message and never reach the plot.
    clock()->_btnSpeedTimeClick();
    EXPECT_EQ(plot->pills, 0);
    EXPECT_EQ(floatingTexts(), (std::vector<std::string>{"Not enough growth pills"}));
    const int pill = play.gm().idSpeedTime;
    play.prefs().addKho(pill, 2);
    clock()->_btnSpeedTimeClick();
    EXPECT_EQ(plot->pills, 1);
    // One of the two pills is spent, and the panel's second press is the only one that takes any.
    EXPECT_EQ(play.prefs().getVpKho(pill), 1);
}

TEST_F(CountdownPanel, FinishingOnTheWellReachesOnlyTheWell) {
    FakeAnimal* animal = placeFake<FakeAnimal>(scene, "animal", {0, 0, 0});
    FakeAnimal* well = placeFake<FakeAnimal>(scene, "well", {3, 0, 0});
    GameManagerControll& gm = play.gm();
    gm.mouseDownConvat = animal;
    gm.kcptObj = 10;
    gm.timeptConvat = 300;
    gm.nameConvat = "Chicken";
    gm.showCanvasTime(&animal->gameObject(), 180, true);
    EXPECT_EQ(clock()->txtKcpt->text, "10");
    EXPECT_EQ(title(), "Chicken");
    // The animal stays set as the current one while the well is added. The test is about this
    // overlap: both could receive the purchase.
    gm.giengController = well;
    // The well goes through the same path as an animal, and its name is set in the current
    // language before the panel opens.
    gm.nameConvat = Until::localized("Giếng nước", "Wells");
    gm.showCanvasTime(&well->gameObject(), 50, true);
    // The price was 10 for the animal, so opening the well's panel must overwrite it.
    EXPECT_EQ(gm.kcptObj, 1) << "the well's panel shows 1";
    EXPECT_EQ(clock()->timeCay, gm.dataNongSan->at(gm.idBinhtuoinuoc).timept);
    // The purchase goes through the manager, which has to pick the well even though the animal is
    // still set.
    gm.buyKcpt();
    EXPECT_EQ(well->bought, 1);
    EXPECT_EQ(animal->bought, 0);
}

TEST_F(CountdownPanel, PetsPanelHasNoControlsAndLivesFourSeconds) {
    FakePet* pet = placeFake<FakePet>(scene, "pet", {0, 0, 0});
    play.gm().showCVPets(&pet->gameObject(), 90);
    platform::GameObject* content = play.gm().dialogTime->child(0);
    // The title and both controls are hidden by child position; the time and the fill bar stay.
    EXPECT_FALSE(content->child(1)->activeSelf());
    EXPECT_FALSE(content->child(3)->activeSelf());
    EXPECT_FALSE(content->child(4)->activeSelf());
    EXPECT_EQ(clock()->timeCay, 600);
    EXPECT_FLOAT_EQ(clock()->imgLoad->fillAmount, 90.0f / 600.0f);
    // The panel is still there at 3.9 seconds and gone at 4.1, which pins its life to 4 seconds.
    play.game.wait(3.9);
    EXPECT_TRUE(play.gm().dialogTime);
    play.game.wait(0.2);
    EXPECT_FALSE(play.gm().dialogTime);
}

TEST_F(CountdownPanel, OnlyOnePanelAtATime) {
    FakePlot* a = placeFake<FakePlot>(scene, "a", {0, 0, 0});
    FakePlot* b = placeFake<FakePlot>(scene, "b", {2, 0, 0});
    play.gm().objOdatclick = a;
    play.gm().showCanvasTime(&a->gameObject(), 100, false);
    // This reference turns false when the first panel is destroyed, which tells a replaced panel
    // from one that was merely moved to the other plot.
    platform::Ref<platform::GameObject> first = play.gm().dialogTime;
    play.gm().objOdatclick = b;
    play.gm().showCanvasTime(&b->gameObject(), 100, false);
    // One frame is allowed for the old panel's destruction to take effect.
    play.game.frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(play.gm().dialogTime->parent(), &b->gameObject());
}

}  // namespace
}  // namespace game::test
