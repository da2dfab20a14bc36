// Placing a purchase and moving placed objects in the running game: where it may stand, what is
// charged and saved, the long press that lifts a placed object and what cancels it, the rotate
// and remove buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/Until.h"
#include "game/placing/MouseDownHangrao.h"
#include "platform/view/SpriteRenderer.h"
#include "tests/game/placing/PlacingFixture.h"

namespace game::test {
namespace {

constexpr int kFree = cellAt(9, 9);
constexpr int kOther = cellAt(11, 8);

TEST(Placing, APurchaseDroppedOnAFreeCellIsChargedAndSavedOnConfirm) {
    PlacingGame g;
    const int coins = g.saved("coin");
    platform::GameObject* deco = g.buy("trangtri", 2, 150);
    ASSERT_NE(deco, nullptr);
    EXPECT_TRUE(Until::checkInstanceObj);
    EXPECT_EQ(deco->parent(), g.gm().tfTrangtri.get());
    g.dragTo(deco, kFree);
    // Compared exactly: the drop snaps the object to the cell's own position instead of leaving it
    // where the pointer let go.
    EXPECT_EQ(g.of(deco).x, g.cellPosition(kFree).x);
    EXPECT_EQ(g.of(deco).y, g.cellPosition(kFree).y);
    // The live grid and the save change at different moments. The drop takes the cell in the grid,
    // while the record and the coins wait for the confirm.
    EXPECT_FALSE(g.cellFree(kFree)) << "a drop takes the cell at once";
    EXPECT_EQ(g.saved("coin"), coins) << "nothing is charged before the confirm";
    EXPECT_EQ(g.saved(keyObjLuoi(kFree)), 0);

    g.confirm();
    EXPECT_EQ(g.saved("coin"), coins - 150);
    EXPECT_EQ(g.saved(keyObjLuoi(kFree)), 1);
    EXPECT_EQ(g.game.prefs().getString(keyTagObjLuoi(kFree)), "trangtri");
    EXPECT_EQ(g.saved(keyIdObjLuoi(kFree)), 2);
    EXPECT_EQ(g.game.prefs().getFloat(keyRotationLuoi(kFree)), 1.0f);
    EXPECT_FALSE(Until::checkInstanceObj);
    EXPECT_FALSE(Until::moveObj);
    EXPECT_FALSE(g.game.find("name:MoveCanvas/groupBtnMove/Tick")->activeSelf());
}

TEST(Placing, ConfirmBeforeAnyDropOrOnATakenCellSaysThereIsNoSpaceAndChargesNothing) {
    PlacingGame g({{kFree, "trangtri", 0, 1}});
    const int coins = g.saved("coin");
    platform::GameObject* deco = g.buy("trangtri", 1, 100);
    // Nothing has been dropped yet, so the purchase has no cell and the confirm is refused just as
    // it is on a taken one.
    g.confirm();
    EXPECT_EQ(g.floatingTexts(), std::vector<std::string>{"There is no space"});

    g.dragTo(deco, kFree);
    auto* move = deco->getComponent<MoveObj>();
    EXPECT_TRUE(move->checkVacham) << "it stands on the decoration of that cell";
    EXPECT_EQ(move->mSprite->color.g, 0x17) << "red while it overlaps";
    // Gives the first message time to go, because the next check expects exactly one text on the
    // screen.
    g.run("wait 2");
    g.confirm();
    EXPECT_EQ(g.floatingTexts(), std::vector<std::string>{"There is no space"});
    EXPECT_EQ(g.saved("coin"), coins);
    // A refused confirm does not cancel the purchase, so the same object can be dragged on to a
    // free cell and confirmed there.
    EXPECT_TRUE(Until::checkInstanceObj) << "it is still waiting to be placed";

    g.dragTo(deco, kOther);
    EXPECT_FALSE(move->checkVacham);
    EXPECT_EQ(move->mSprite->color.g, 0xFF) << "white again away from it";
    g.confirm();
    EXPECT_EQ(g.saved("coin"), coins - 100);
    EXPECT_EQ(g.saved(keyObjLuoi(kOther)), 1);
    EXPECT_EQ(g.saved(keyObjLuoi(kFree)), 1) << "the first decoration keeps its cell";
}

TEST(Placing, RemovingAPurchaseCostsNothingAndFreesItsDropCell) {
    PlacingGame g;
    const int coins = g.saved("coin");
    platform::GameObject* deco = g.buy("trangtri", 0, 150);
    g.dragTo(deco, kFree);
    g.run("tap button:btnRemoveClick\nframes 2");
    // The farm began without decorations, so a count of 0 means the purchase itself is gone. The
    // two frames before this let the removal take effect.
    EXPECT_EQ(g.gm().tfTrangtri->childCount(), 0) << "the purchase is gone";
    EXPECT_TRUE(g.cellFree(kFree));
    EXPECT_EQ(g.saved("coin"), coins);
    EXPECT_EQ(g.saved(keyObjLuoi(kFree)), 0);
    EXPECT_FALSE(Until::checkInstanceObj);
}

// A long press: the arrow after 0.5 s, move mode 0.8 s later; a release or a move before that
// cancels it.
struct Hold {
    const char* name;
    const char* script;  // after the press on the decoration
    bool arrow;          // the arrow is shown at the end
    bool lifted;         // in move mode at the end
};

class LongPress : public ::testing::TestWithParam<Hold> {};

TEST_P(LongPress, LiftsOnlyAfterAFullStillHold) {
    PlacingGame g({{kFree, "trangtri", 0, 1}});
    const platform::Vec2 p = g.cellPosition(kFree);
    g.run("press " + PlacingGame::at(p) + "\n" + std::string(GetParam().script));
    MoveObj* m = g.gm().tfTrangtri->child(0)->getComponent<MoveObj>();
    ASSERT_NE(m, nullptr);
    // The arrow and move mode are checked separately, because a hold of between 0.5 s and 1.3 s
    // shows the arrow without lifting anything.
    EXPECT_EQ(m->effectmove.get() != nullptr, GetParam().arrow);
    EXPECT_EQ(m->demMove, GetParam().lifted);
    EXPECT_EQ(Until::moveObj, GetParam().lifted);
}

// The cancelled cases keep waiting until more than 1.3 s after the press, for example 0.1 + 1.5 s
// for the tap, so a countdown that was not stopped would still lift the object and fail the test.
INSTANTIATE_TEST_SUITE_P(
    Placing, LongPress,
    ::testing::Values(Hold{"HeldStill", "wait 1.4", true, true},
                      Hold{"ArrowAtHalfASecond", "wait 0.7", true, false},
                      Hold{"ATap", "wait 0.1\nrelease\nwait 1.5", false, false},
                      Hold{"ReleasedAfterTheArrow", "wait 0.7\nrelease\nwait 1", false, false},
                      Hold{"MovedBeforeHalfASecond", "wait 0.2\nmove 0.3,0.3\nwait 1.3", false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Placing, ALiftedDecorationMovesToAnotherCellAndConfirmsThere) {
    // Saved mirrored, with rotation -1, so that losing the rotation on the way to the new cell
    // would be noticed.
    PlacingGame g({{kFree, "trangtri", 3, -1}});
    const platform::Vec2 from = g.cellPosition(kFree), to = g.cellPosition(kOther);
    g.run("press " + PlacingGame::at(from) + "\nwait 1.4\nrelease\nframes 2");
    MoveObj* m = g.gm().tfTrangtri->child(0)->getComponent<MoveObj>();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->demMove);
    EXPECT_TRUE(g.game.find("name:MoveCanvas/groupBtnMove/Remove")->activeSelf())
        << "a decoration may be removed while moved";
    g.dragTo(&m->gameObject(), kOther);
    // The old cell is already free in the grid after the drop; its saved record is checked once
    // the move is confirmed.
    EXPECT_TRUE(g.cellFree(kFree));
    g.confirm();
    EXPECT_EQ(g.saved(keyObjLuoi(kFree)), 0);
    // Because this value stays behind, a rotation says nothing about whether a cell is taken;
    // keyObjLuoi does.
    EXPECT_EQ(g.game.prefs().getFloat(keyRotationLuoi(kFree)), -1.0f)
        << "a freed cell keeps its old rotation";
    EXPECT_EQ(g.saved(keyObjLuoi(kOther)), 1);
    EXPECT_EQ(g.saved(keyIdObjLuoi(kOther)), 3);
    EXPECT_EQ(g.game.prefs().getFloat(keyRotationLuoi(kOther)), -1.0f) << "still mirrored";
    (void)to;
}

// Held still after it lifts, the object leans towards the free cell above its own (the probe
// looks up); released there, it takes that cell.
TEST(Placing, ALiftedObjectReleasedInPlaceTakesTheFreeCellAbove) {
    PlacingGame g({{kFree, "trangtri", 0, 1}});
    // The half second after the release leaves the object time to lean towards the other cell; no
    // drag is made in this test.
    g.run("press " + PlacingGame::at(g.cellPosition(kFree)) + "\nwait 1.4\nrelease\nwait 0.5");
    // Cell numbers fall by 31 for each row upwards.
    const int above = kFree - 31;
    MoveObj* m = g.placedOn(above);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(g.cellFree(kFree));
    g.confirm();
    EXPECT_TRUE(g.floatingTexts().empty());
    EXPECT_FALSE(Until::moveObj);
    EXPECT_EQ(g.saved(keyObjLuoi(kFree)), 0);
    EXPECT_EQ(g.saved(keyObjLuoi(above)), 1);
}

TEST(Placing, ARoadRotatedTwiceSavesOneAndOnceMinusOne) {
    // Each turn flips the sign, from 1 to -1 and back to 1. A new farm for each count keeps the
    // first result out of the second.
    for (const int turns : {1, 2}) {
        PlacingGame g;
        platform::GameObject* road = g.buy("roadInstan", 0);
        g.dragTo(road, kFree);
        for (int i = 0; i < turns; ++i) g.run("tap button:btnRotationClick\nframes 2");
        g.confirm();
        EXPECT_EQ(g.game.prefs().getFloat(keyRotationLuoi(kFree)), turns == 1 ? -1.0f : 1.0f) << turns;
    }
}

TEST(Placing, FencesAndRoadsBlockEachOther) {
    PlacingGame g({{kFree, "roadInstan", 0, 1}});
    platform::GameObject* fence = g.buy("hangraoInstan", 0);
    g.dragTo(fence, kFree);
    // The overlap counts although the two objects are of different kinds, so the confirm is
    // refused and the cell's saved tag stays the road's.
    EXPECT_TRUE(fence->getComponent<MoveObj>()->checkVacham);
    g.confirm();
    EXPECT_EQ(g.floatingTexts(), std::vector<std::string>{"There is no space"});
    EXPECT_EQ(g.game.prefs().getString(keyTagObjLuoi(kFree)), "roadInstan");
}

TEST(Placing, AFenceTurnsThroughItsVariantsAndSavesTheOneShown) {
    PlacingGame g({{kFree, "hangraoInstan", 1, 2}});
    MoveObj* m = g.placedOn(kFree);
    ASSERT_NE(m, nullptr);
    auto* fence = m->gameObject().getComponent<MouseDownHangrao>();
    // For a fence the rotation value is the number of its variant, not a mirror sign as it is for
    // a decoration: the saved 2 comes back as idchange 2.
    EXPECT_EQ(fence->idchange, 2);
    EXPECT_EQ(m->mSprite->sprite, "fences/picket_corner_top");
    g.run("press " + PlacingGame::at(g.cellPosition(kFree)) + "\nwait 1.4\nrelease\nframes 2");
    g.dragTo(&m->gameObject(), kOther);
    g.confirm();
    EXPECT_EQ(g.game.prefs().getFloat(keyRotationLuoi(kOther)), 2.0f) << "moved without turning";

    g.run("press " + PlacingGame::at(g.cellPosition(kOther)) + "\nwait 1.4\nrelease\nframes 2");
    // The first move freed this cell, so the same fence can go back to it and be turned there
    // before the confirm.
    g.dragTo(&m->gameObject(), kFree);
    for (const char* sprite : {"fences/picket_corner_bottom", "fences/picket_se"}) {
        g.run("tap button:btnRotationClick\nframes 2");
        EXPECT_EQ(m->mSprite->sprite, sprite);
    }
    g.confirm();
    // Two turns from variant 2 end on 0. A freed cell keeps its old rotation, which was 2 here, so
    // reading 0 shows that the confirm wrote the new variant.
    EXPECT_EQ(g.game.prefs().getFloat(keyRotationLuoi(kFree)), 0.0f);
    const auto& log = g.game.engine().logLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "rotation: hangraoInstan0"), log.end());
}

TEST(Placing, RemovingIsRefusedDuringTheTutorial) {
    PlacingGame g({{kFree, "trangtri", 0, 1}});
    // Set after the farm has started, so the lift and the remove button have to read the
    // tutorial's state when they are used.
    g.game.prefs().setInt("huongdan", 0);
    g.game.prefs().setInt("buochuongdan", 5);
    g.run("press " + PlacingGame::at(g.cellPosition(kFree)) + "\nwait 1.4\nrelease\nframes 2");
    // Lifting still works during the tutorial. Only the removal is refused, and the object then
    // stays in move mode with its record untouched.
    ASSERT_TRUE(Until::moveObj);
    g.run("tap button:btnRemoveClick\nframes 2");
    EXPECT_EQ(g.gm().tfTrangtri->childCount(), 1);
    EXPECT_TRUE(Until::moveObj);
    EXPECT_EQ(g.saved(keyObjLuoi(kFree)), 1);
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// During the tutorial a drop at step 5 points at the confirm button; a save at step 8 starts step 9.
TEST(PlacingTutorial, ADropAtStepFivePointsAtConfirmAndASaveAtStepEightStartsStepNine) {
    PlacingGame g;
    g.game.prefs().setInt("huongdan", 0);
    g.game.prefs().setInt("buochuongdan", 5);
    platform::GameObject* deco = g.buy("trangtri", 0);
    g.dragTo(deco, cellAt(9, 9));
    // The pointer is looked for a little over a second after the drop, not at once.
    g.run("wait 1.1");
    // Stops the test before index 1 is read from a list that is too short.
    ASSERT_GT(g.gm().objHandMap.size(), 1u);
    EXPECT_TRUE(g.gm().objHandMap[1]->activeSelf()) << "the pointer at the confirm button";
    // The step is changed between the drop and the confirm, so one placement exercises both rules:
    // the drop saw step 5 and the save sees step 8.
    g.game.prefs().setInt("buochuongdan", 8);
    g.confirm();
    EXPECT_EQ(g.saved("buochuongdan"), 9);
    EXPECT_EQ(g.saved(keyObjLuoi(cellAt(9, 9))), 1);
}

}  // namespace
}  // namespace game::test
