// Dialogs by index: opening, the sub-panels of a two-index dialog, the delayed close, the side
// buttons and the camera lock, and the back key.
#include <gtest/gtest.h>

#include "game/core/Until.h"
#include "platform/anim/Animator.h"
#include "platform/camera/TouchCameraController.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

using platform::TouchCameraController;

struct Dialogs : ::testing::Test {
    PlayGame play{Profile::AfterTutorial};
    // Bound to the manager inside play, so play must be declared first.
    GameManagerControll& gm = play.gm();

    platform::GameObject* dialog(int id) const { return gm.dialog[static_cast<std::size_t>(id)].get(); }
    // True only when every side button is hidden, so a false result may still mean that some of
    // them are.
    bool sideButtonsHidden() const {
        for (const auto& a : gm.animBtn)
            if (!a->getBool("hiden")) return false;
        return true;
    }
    // A dialog with one sub-panel per factory kind under its first child, at index 3.
    platform::GameObject* factoryDialog() {
        platform::Scene& scene = *play.game.scene();
        platform::GameObject* d = scene.createObject("FactoryDialog");
        platform::GameObject* panels = scene.createObject("Panels", d);
        // All the sub-panels start hidden, so any that is active later was opened by the call
        // under test.
        for (int i = 0; i < 4; ++i) scene.createObject("Panel" + std::to_string(i), panels)->setActive(false);
        d->setActive(false);
        gm.dialog[3] = d;
        return d;
    }
};

TEST_F(Dialogs, ShowingLocksTheCameraAndHidesTheSideButtons) {
    gm._showDialog(GameManagerControll::kLevelUpDialog);
    EXPECT_TRUE(dialog(5)->activeSelf());
    EXPECT_TRUE(Until::showPanel);
    // True here means that the camera is held still; it turns false again when the dialog is
    // closed.
    EXPECT_TRUE(TouchCameraController::checkCamFollow);
    EXPECT_TRUE(sideButtonsHidden());
}

TEST_F(Dialogs, TwoOpenDialogsStayOpenUntilAllAreClosed) {
    gm._showDialog(5);
    // Opening a second dialog doesn't close the first.
    gm._showDialog(12);
    EXPECT_TRUE(dialog(5)->activeSelf());
    EXPECT_TRUE(dialog(12)->activeSelf());
    gm.closeAllDialog();
    EXPECT_FALSE(dialog(5)->activeSelf());
    EXPECT_FALSE(dialog(12)->activeSelf());
    // closeAllDialog only hides the dialogs. Code that calls it must clear the flag itself, or the
    // game still counts a dialog as open.
    EXPECT_TRUE(Until::showPanel) << "closing all at once leaves the flag to the caller";
}

TEST_F(Dialogs, SubPanelsByIndexShowOnlyTheLastOne) {
    platform::GameObject* d = factoryDialog();
    gm._showDialog(3, 1);
    // Opening panel 2 must hide panel 1, which works because the manager remembers the last index
    // in idPanelCu.
    gm._showDialog(3, 2);
    platform::GameObject* panels = d->child(0);
    EXPECT_TRUE(d->activeSelf());
    EXPECT_FALSE(panels->child(1)->activeSelf());
    EXPECT_TRUE(panels->child(2)->activeSelf());
    EXPECT_EQ(gm.idPanelCu, 2);
}

TEST_F(Dialogs, MissingDialogsOpenNothingAndLockNothing) {
    // Empties a slot inside the list, so the calls below cover both an empty slot and an index
    // past the end.
    gm.dialog[13] = nullptr;
    gm._showDialog(13);  // no dialog there
    gm._showDialog(40);  // beyond the list
    gm._showDialog(13, 7);
    // The flag and the camera lock must stay off, because with no dialog on screen there would be
    // nothing to close to release them.
    EXPECT_FALSE(Until::showPanel);
    EXPECT_FALSE(TouchCameraController::checkCamFollow);
    EXPECT_FALSE(sideButtonsHidden());
    // Closing a null dialog must also get through the delayed part, so the test waits past the
    // half second before it looks again.
    gm.delayCloseDialog(nullptr, false);
    play.game.wait(0.6);
    EXPECT_FALSE(Until::showPanel);
}

TEST_F(Dialogs, ClosingWaitsHalfASecondThenRestoresTheMainScreen) {
    gm._showDialog(5);
    play.game.frames(1);
    gm.delayCloseDialog(dialog(5), false);
    // Closing happens in two stages: the camera is released right away, while the dialog, the flag
    // and the side buttons wait for the delay.
    EXPECT_FALSE(TouchCameraController::checkCamFollow) << "the camera is free at once";
    play.game.wait(0.4);
    EXPECT_TRUE(dialog(5)->activeSelf());
    // At 0.4 seconds the dialog is still active but already in its closed state, which leaves time
    // for the closing animation to be seen.
    EXPECT_EQ(dialog(5)->getComponent<platform::Animator>()->currentState(), "closed");
    // The total is now 0.55 seconds, just past the delay.
    play.game.wait(0.15);
    EXPECT_FALSE(dialog(5)->activeSelf());
    EXPECT_FALSE(Until::showPanel);
    EXPECT_FALSE(sideButtonsHidden());
}

TEST_F(Dialogs, ClosingCanKeepTheDialogFlag) {
    gm._showDialog(5);
    // With true, the dialog flag outlives the close, which suits one dialog giving way to another.
    gm.delayCloseDialog(dialog(5), true);
    play.game.wait(0.6);
    EXPECT_TRUE(Until::showPanel);
}

TEST_F(Dialogs, BackKeyDoesNothingDuringTheTutorial) {
    // The profile starts after the tutorial, so it is set back to unfinished before the key is
    // pressed.
    play.prefs().setHuongdan(0);
    auto r = play.game.run("key back\nwait 0.1");
    ASSERT_TRUE(r) << r.message;
    EXPECT_FALSE(dialog(12)->activeSelf());
    EXPECT_FALSE(Until::showPanel);
}

TEST_F(Dialogs, BackKeyOpensTheExitConfirmationOverWhateverIsOpen) {
    gm._showDialog(5);
    auto r = play.game.run("key back\nwait 0.1");
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(dialog(12)->activeSelf());
    // The confirmation is added on top; the dialog beneath is not closed by the back key.
    EXPECT_TRUE(dialog(5)->activeSelf());
    EXPECT_TRUE(Until::showPanel);
}

TEST_F(Dialogs, MainButtonsShowAndHideTogether) {
    gm.hidenUIMain(true);
    // One call drives all three buttons through the same animator flag, and both directions are
    // checked, so a button that stays stuck would show up.
    for (const auto& b : {gm.btnSetting, gm.btnShop, gm.btnRewards})
        EXPECT_TRUE(b->getComponent<platform::Animator>()->getBool("hiden")) << b->name();
    gm.hidenUIMain(false);
    for (const auto& b : {gm.btnSetting, gm.btnShop, gm.btnRewards})
        EXPECT_FALSE(b->getComponent<platform::Animator>()->getBool("hiden")) << b->name();
}

}  // namespace
}  // namespace game::test
