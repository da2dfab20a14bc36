// Opening and closing dialogs from buttons, buildings, backgrounds and clicks, with the rules the
// tutorial and placing objects impose.
#include <gtest/gtest.h>

#include "game/core/SubsystemLinks.h"
#include "game/core/Until.h"
#include "game/shell/DialogControll.h"
#include "game/shell/MouseDownCloseDialog.h"
#include "game/shell/MouseDownObjOpenDialog.h"
#include "game/shell/OnPointerClickCloseDialog.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

// The scripts below tap this spot as the literal "-11,-5", so the two must change together.
constexpr platform::Vec3 kLonely{-11, -5, 0};

struct Plumbing : ::testing::Test {
    // Must stay first: the two references below are bound from it. The scene reference keeps
    // naming the scene of the start, so a test that changes scene has to ask the game for the
    // current one.
    PlayGame play{Profile::AfterTutorial};
    GameManagerControll& gm = play.gm();
    platform::Scene& scene = *play.game.scene();

    // The tests open this dialog as number 5 and then look at it through the constant, so both
    // have to name the same slot.
    platform::GameObject* levelUp() const { return gm.dialog[GameManagerControll::kLevelUpDialog].get(); }
    MouseDownCloseDialog& closer(platform::GameObject* d) const {
        return *d->getComponent<MouseDownCloseDialog>();
    }
    // The step alone is not enough: the profile is past the tutorial, and the 0 puts it back into
    // a running one before the step is chosen.
    void tutorialAt(int step) {
        play.prefs().setHuongdan(0);
        play.prefs().setBuocHuongdan(step);
    }
    std::vector<std::string> texts() const { return shownFloatingTexts(scene); }

    // A building that opens dialog `id` when tapped, in a corner of the map where nothing else is,
    // with the camera on it.
    MouseDownObjOpenDialog* building(int id) {
        // A script tap works on what the camera sees, so the camera moves to the building's x and
        // y. It stays at z -10, away from the building's plane at 0.
        gm.cameraObject()->setPosition({kLonely.x, kLonely.y, -10});
        platform::GameObject* o = scene.createObject("Building");
        o->setPosition(kLonely);
        auto* box = o->addComponent<platform::BoxCollider2D>();
        box->size = {2, 2};
        auto* opener = o->addComponent<MouseDownObjOpenDialog>();
        opener->idDialog = id;
        return opener;
    }
    // Puts a bare, hidden dialog into the manager's slot in place of what was there. It starts
    // inactive, so finding it active later means that the action under test opened it.
    platform::GameObject* dialogAt(int id, const char* name) {
        platform::GameObject* d = scene.createObject(name);
        d->setActive(false);
        gm.dialog[static_cast<std::size_t>(id)] = d;
        return d;
    }
};

TEST_F(Plumbing, CloseButtonClosesWhenNoTutorialIsRunning) {
    gm._showDialog(5);
    // Closing takes a moment, so the tests look at the dialog after a wait of 0.6.
    closer(levelUp()).btnCloseClick();
    play.game.wait(0.6);
    EXPECT_FALSE(levelUp()->activeSelf());
    EXPECT_FALSE(Until::showPanel);
}

TEST_F(Plumbing, TutorialRefusesToCloseExceptAtItsClosingSteps) {
    tutorialAt(4);
    gm._showDialog(5);
    closer(levelUp()).btnCloseClick();
    play.game.wait(0.6);
    EXPECT_TRUE(levelUp()->activeSelf());
    // Comparing the whole list also checks that the refusal was shown once. The dialog is still
    // open at this point, so the press at step 3 has something to close.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Please complete the tutorial"}));
    play.prefs().setBuocHuongdan(3);
    closer(levelUp()).btnCloseClick();
    play.game.wait(0.6);
    EXPECT_FALSE(levelUp()->activeSelf());
}

TEST_F(Plumbing, BackgroundPressWaitsForTheChildDialog) {
    gm._showDialog(5);
    play.game.frames(20);
    // The first and the last press hit the same point. The last one closes the dialog, which
    // proves that the point lies on the background and that the first press was held back by this
    // flag alone.
    Until::checkShowDialogChild = true;
    auto r = play.game.run("tap screen:40,360\nwait 0.6");
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(levelUp()->activeSelf());
    Until::checkShowDialogChild = false;
    r = play.game.run("tap screen:640,330\nwait 0.6");
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(levelUp()->activeSelf()) << "a press on the panel is not a press on the background";
    r = play.game.run("tap screen:40,360\nwait 0.6");
    ASSERT_TRUE(r) << r.message;
    EXPECT_FALSE(levelUp()->activeSelf());
}

TEST_F(Plumbing, ClosingTheExtraSlotDialogReleasesItsParent) {
    platform::GameObject* slot = dialogAt(6, "SlotDialog");
    auto* c = slot->addComponent<MouseDownCloseDialog>();
    c->dialogMoosx = true;
    gm._showDialog(6);
    // Stands in for a parent dialog waiting on its child. The flag is checked right after the
    // click, without a wait, so it must be cleared within the call and not at the end of the
    // closing.
    Until::checkShowDialogChild = true;
    c->btnCloseClick();
    EXPECT_FALSE(Until::checkShowDialogChild);
}

TEST_F(Plumbing, YesOnTheExitConfirmationLeavesForTheFarewell) {
    tutorialAt(5);
    // Yes works at step 5 although the tutorial is running. One frame has to pass before the new
    // scene is current, and the scene is then taken from the game because the fixture's reference
    // belongs to the old one.
    closer(gm.dialog[12].get()).btnYesExitClick();
    play.game.frames(1);
    EXPECT_EQ(play.game.scene()->name(), "Thank");
    EXPECT_EQ(play.savedInt("thoathuongdan"), 1);
}

TEST_F(Plumbing, ButtonsOpenNothingWhileSomethingIsBeingPlaced) {
    Until::checkInstanceObj = true;
    DialogControll& settings = *gm.btnSetting->getComponent<DialogControll>();
    settings.enableDialog();
    EXPECT_FALSE(settings.dialog->activeSelf());
    EXPECT_EQ(texts(), (std::vector<std::string>{"Unfinished set"}));
    // The same button is pressed again with only the flag changed, so the flag is what held it
    // back.
    Until::checkInstanceObj = false;
    settings.enableDialog();
    EXPECT_TRUE(settings.dialog->activeSelf());
    EXPECT_TRUE(Until::showPanel);
}

TEST_F(Plumbing, DuringTheTutorialOnlyTheShopOpensAndOnlyAtItsSteps) {
    tutorialAt(4);
    DialogControll& settings = *gm.btnSetting->getComponent<DialogControll>();
    settings.enableDialog();
    EXPECT_FALSE(settings.dialog->activeSelf());
    DialogControll& shop = *gm.btnShop->getComponent<DialogControll>();
    // The shop button is pointed at an empty dialog in slot 14, so this test depends on the rule
    // for opening and not on the shop's contents.
    shop.dialog = dialogAt(14, "Shop");
    shop.enableDialog();
    EXPECT_FALSE(shop.dialog->activeSelf());
    play.prefs().setBuocHuongdan(5);
    shop.enableDialog();
    EXPECT_TRUE(shop.dialog->activeSelf());
}

// No dialog is assigned, so the call must stop before it marks a panel as shown or hides the other
// buttons.
TEST_F(Plumbing, ButtonsWithoutADialogDoNothing) {
    scene.createObject("Button")->addComponent<DialogControll>()->enableDialog();
    EXPECT_FALSE(Until::showPanel);
    EXPECT_FALSE(gm.animBtn[0]->getBool("hiden"));
}

TEST_F(Plumbing, TappingTheOrderBoardRefreshesItBeforeItOpens) {
    platform::GameObject* board = dialogAt(2, "OrderBoard");
    // Starts as true so that the test also fails when the refresh is never called; only a refresh
    // made while the board is still hidden turns it false.
    bool openAtRefresh = true;
    links().loadOrderBoard = [&] { openAtRefresh = board->activeSelf(); };
    building(2);
    auto r = play.game.run("tap -11,-5\nwait 0.1");
    ASSERT_TRUE(r) << r.message;
    EXPECT_FALSE(openAtRefresh);
    EXPECT_TRUE(board->activeSelf());
}

TEST_F(Plumbing, DuringTheTutorialOnlyTheOrderBoardOpensAtTheOrderStep) {
    platform::GameObject* warehouse = dialogAt(1, "Warehouse");
    platform::GameObject* board = dialogAt(2, "OrderBoard");
    building(1);
    tutorialAt(2);
    auto r = play.game.run("tap -11,-5\nwait 0.1");
    ASSERT_TRUE(r) << r.message;
    EXPECT_FALSE(warehouse->activeSelf());
    // Both buildings stand on the same spot, so the first has to go before the second can be
    // tapped. The script's opening wait gives the scene time to drop it.
    scene.destroy(scene.find("Building"));
    building(2);
    r = play.game.run("wait 0.1\ntap -11,-5\nwait 0.1");
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(board->activeSelf());
}

TEST_F(Plumbing, ASlowPressOnABuildingIsNoTap) {
    platform::GameObject* board = dialogAt(2, "OrderBoard");
    building(2);
    // Building and spot are those of the test in which a tap opens the board, so the 0.3 for which
    // the press is held is the only difference.
    auto r = play.game.run("hold -11,-5 0.3\nwait 0.1");
    ASSERT_TRUE(r) << r.message;
    EXPECT_FALSE(board->activeSelf());
}

TEST_F(Plumbing, ClickOnADialogClosesIt) {
    platform::GameObject* d = dialogAt(9, "Notice");
    auto* click = d->addComponent<OnPointerClickCloseDialog>();
    click->dialog = d;
    // Activated directly and not through the manager, since only the click is under test. The
    // result is checked without a frame passing, so the dialog must be hidden within the call.
    d->setActive(true);
    platform::PointerEventData e;
    click->onPointerClick(e);
    EXPECT_FALSE(d->activeSelf()) << "without the animated close it goes at once";
}

}  // namespace
}  // namespace game::test
