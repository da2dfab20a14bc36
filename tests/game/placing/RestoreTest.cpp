// What comes back at start: every saved cell in cell order, with its kind, number and rotation;
// the saved records a kill during a move leaves; saved cells that name nothing placeable.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/Until.h"
#include "game/placing/MouseDownHangrao.h"
#include "game/placing/ObjIdMapPosInstance.h"
#include "tests/game/placing/PlacingFixture.h"

namespace game::test {
namespace {

// Thirty objects of every kind that needs no other subsystem, spread over the open land, with
// decorations mirrored and fences on every variant.
std::vector<CellRecord> thirtyObjects() {
    std::vector<CellRecord> out;
    for (int k = 0; k < 30; ++k) {
        // Five rows of six, two cells apart both ways, so no two objects share or adjoin a cell: k
        // = 0 gives row 6, column 6, cell 186, and k = 29 gives row 14, column 16, cell 436.
        const int cell = cellAt(6 + (k / 6) * 2, 6 + (k % 6) * 2);
        switch (k % 3) {
            case 0:
                out.push_back({cell, "trangtri", k % 15, k % 2 ? -1.0f : 1.0f});
                break;
            case 1:
                // The ten values of k that land here (1, 4, 7 and so on to 28) run through the
                // numbers 0 to 4 and the variants 0 to 3.
                out.push_back({cell, "hangraoInstan", k % 5, static_cast<float>(k % 4)});
                break;
            default:
                // Rotation 0 falls on k = 8 and k = 20, which brings the restored scale of 1 into
                // the layout.
                out.push_back({cell, "roadInstan", k % 2, k % 4 == 0 ? 0.0f : -1.0f});
                break;
        }
    }
    return out;
}

void expectRestored(const PlacingGame& g, const std::vector<CellRecord>& layout) {
    for (const CellRecord& r : layout) {
        SCOPED_TRACE("cell " + std::to_string(r.cell));
        MoveObj* m = g.placedOn(r.cell);
        // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
        ASSERT_NE(m, nullptr);
        const platform::GameObject& o = m->gameObject();
        EXPECT_EQ(o.tag(), r.tag);
        EXPECT_EQ(o.getComponent<ObjIdMapPosInstance>()->id, r.id);
        // Compared exactly, not nearly: the object has to stand on the cell's own coordinates.
        EXPECT_EQ(PlacingGame::of(&o).x, g.cellPosition(r.cell).x);
        EXPECT_EQ(PlacingGame::of(&o).y, g.cellPosition(r.cell).y);
        EXPECT_FALSE(g.cellFree(r.cell));
        if (r.tag == "hangraoInstan") {
            // A fence keeps its rotation value as a variant number and its scale stays 1, while
            // the other kinds use the value as their horizontal scale, where -1 is mirrored.
            EXPECT_EQ(o.getComponent<MouseDownHangrao>()->idchange, static_cast<int>(r.rotation));
            EXPECT_EQ(o.localScale().x, 1.0f);
        } else {
            EXPECT_EQ(o.localScale().x, r.rotation == 0 ? 1.0f : r.rotation) << "0 was never written: 1";
        }
    }
}

TEST(Restore, AFreshFarmRestoresNothingAndLeavesEveryCellFree) {
    PlacingGame g;
    const platform::GameObject* grid = g.gm().tfLuoi.get();
    // A step of 37 in rows of 30 moves the sample one row down and seven columns along, so it does
    // not stay in one column.
    for (int c = 0; c < grid->childCount(); c += 37) EXPECT_TRUE(g.cellFree(c)) << c;
    EXPECT_EQ(g.gm().tfTrangtri->childCount() + g.gm().tfHangrao->childCount(), 0);
    // The message is built only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(g.placingLog().empty()) << g.placingLog().front();
}

TEST(Restore, ThirtyObjectsComeBackObjectByObjectAfterARestart) {
    const std::vector<CellRecord> layout = thirtyObjects();
    PlacingGame g(layout);
    expectRestored(g, layout);
    // Roads have no count of their own here: the thirty objects, roads included, hang under these
    // two parents.
    EXPECT_EQ(g.gm().tfTrangtri->childCount() + g.gm().tfHangrao->childCount(), 30);
    g.restart();
    expectRestored(g, layout);
    EXPECT_EQ(g.gm().tfTrangtri->childCount() + g.gm().tfHangrao->childCount(), 30) << "nothing doubles";
}

TEST(Restore, AConfirmedPurchaseComesBackAfterAKill) {
    PlacingGame g;
    const int cell = cellAt(9, 9);
    platform::GameObject* deco = g.buy("trangtri", 4, 150);
    g.dragTo(deco, cell);
    // One tap turns the scale from 1 to -1, the rotation expected after the kill.
    g.run("tap button:btnRotationClick\nframes 2");
    g.confirm();
    // Read after the confirm and before the kill, so the later comparison shows that the restart
    // neither charges again nor gives the price back.
    const int coins = g.saved("coin");
    g.run("kill\nwait 1.5");
    expectRestored(g, {{cell, "trangtri", 4, -1}});
    EXPECT_EQ(g.saved("coin"), coins) << "charged once, in the frame it was saved";
}

TEST(Restore, AKillDuringAMoveKeepsTheOldPlace) {
    const int from = cellAt(9, 9), to = cellAt(11, 8);
    PlacingGame g({{from, "trangtri", 0, 1}});
    // The long hold of 1.4 seconds picks the object up for moving; the drag that follows is never
    // confirmed.
    g.run("press " + PlacingGame::at(g.cellPosition(from)) + "\nwait 1.4\nrelease\nframes 2");
    g.dragTo(g.gm().tfTrangtri->child(0), to);
    g.run("kill\nwait 1.5");
    expectRestored(g, {{from, "trangtri", 0, 1}});
    // The drag alone must leave no record on the target cell.
    EXPECT_TRUE(g.cellFree(to));
    // This flag is static and could outlive the scene, so the new start has to leave it cleared.
    EXPECT_FALSE(Until::moveObj);
}

TEST(Restore, ACellNamingNothingPlaceableStaysTakenAndSaysWhy) {
    const int unknown = cellAt(9, 9), pen = cellAt(11, 8), outOfList = cellAt(12, 12);
    // Three different records: a kind that cannot be placed, a pen, and a known kind whose number
    // 99 is outside its list. One bad record must not stop the others from being restored.
    PlacingGame g({{unknown, "nhakho", 0, 1}, {pen, "chuong", 9, 1}, {outOfList, "trangtri", 99, 1}});
    for (int c : {unknown, outOfList}) {
        EXPECT_FALSE(g.cellFree(c)) << c;
        EXPECT_EQ(g.placedOn(c), nullptr) << c;
    }
    // The pen's kind template is there, so the pen beside them comes back.
    EXPECT_FALSE(g.cellFree(pen));
    EXPECT_NE(g.placedOn(pen), nullptr);
    const std::vector<std::string> log = g.placingLog();
    auto mentions = [&](const std::string& text) {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(text) != l.npos; });
    };
    EXPECT_TRUE(mentions("cell " + std::to_string(unknown) + " (luoinameobj" + std::to_string(unknown)));
    // The " (" after the number keeps cell 372 from matching a longer number that starts with the
    // same digits.
    EXPECT_TRUE(mentions("cell " + std::to_string(outOfList) + " ("));
}

}  // namespace
}  // namespace game::test
