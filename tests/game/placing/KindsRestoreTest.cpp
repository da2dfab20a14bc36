// The building kinds brought back by the real start-up from prepared saves: a pen with fed
// animals, a factory whose queue went on while the game was closed, a bought well; and each of
// them moved to another cell, its own records following it across a restart.
#include <gtest/gtest.h>

#include "game/animals/ChuongController.h"
#include "game/animals/MouseDownConvat.h"
#include "game/core/Until.h"
#include "game/factories/GiengController.h"
#include "game/factories/NhamayControll.h"
#include "game/factories/SPChothuhoach.h"
#include "game/state/AnimalPrefs.h"
#include "game/state/FactoryPrefs.h"
#include "game/state/GameContent.h"
#include "game/state/WellPrefs.h"
#include "tests/game/placing/PlacingFixture.h"

namespace game::test {
namespace {

// Shop numbers in the buildings' list.
constexpr int kFeedMill = 0, kChickenCoop = 9, kWell = 16;
constexpr int kChickenFeed = 19;
// The expected clocks below are worked out from these durations, so they have to agree with the
// game's content.
constexpr int kEggSeconds = 600, kChickenFeedSeconds = 60, kWellSeconds = 600;
constexpr float kPenRoof = 1.4f;  // above its animals
const int kFrom = cellAt(9, 9), kTo = cellAt(12, 13);

using Ints = std::vector<std::pair<std::string, int>>;

// A farm at a level where every kind here is open.
struct KindsGame : PlacingGame {
    KindsGame() { startWith({}, {{"level", 10}, {"coin", 5000}}); }
    // Starts again with these cell records and ints written over the save.
    void startWith(const std::vector<CellRecord>& cells, const Ints& ints) {
        // The save has to be complete before the restart, because the start-up builds the farm
        // from it. Values set afterwards would not shape the restored objects.
        write(cells);
        for (const auto& [key, value] : ints) game.prefs().setInt(key, value);
        restart();
    }
    // Gives null for an empty cell, so callers assert on the result before using it.
    template <class Kind>
    Kind* on(int cell) const {
        MoveObj* m = placedOn(cell);
        return m ? m->gameObject().getComponent<Kind>() : nullptr;
    }
    // A long press lifts the object on `from`; it is dragged onto `to` and confirmed there.
    // `lift`: how far above the cell the press goes, on the building rather than on what stands
    // in front of it.
    void move(int from, int to, float lift = 0) {
        MoveObj* lifted = placedOn(from);
        // A failed ASSERT leaves only this helper, not the calling test, so the test's later
        // checks still run and may fail too.
        ASSERT_NE(lifted, nullptr) << from;
        const platform::Vec2 p = cellPosition(from);
        // The hold of 1.4 s is just longer than the 1.3 s a lift takes, 0.5 s to the arrow and 0.8
        // s more to move mode.
        run("press " + at({p.x, p.y + lift}) + "\nwait 1.4\nrelease\nframes 2");
        ASSERT_TRUE(Until::moveObj) << "the long press lifted nothing on cell " << from;
        dragTo(&lifted->gameObject(), to);
        confirm();
    }
    // Checks the saved record and the live grid together, since a cell can be taken in one and
    // still be empty in the other.
    void expectCell(int cell, const std::string& tag, int id) const {
        EXPECT_EQ(saved(keyObjLuoi(cell)), 1) << cell;
        EXPECT_EQ(game.prefs().getString(keyTagObjLuoi(cell)), tag) << cell;
        EXPECT_EQ(saved(keyIdObjLuoi(cell)), id) << cell;
        EXPECT_FALSE(cellFree(cell)) << cell;
    }
    void expectMovedAway(int cell) const {
        EXPECT_EQ(saved(keyObjLuoi(cell)), 0) << cell;
        EXPECT_TRUE(cellFree(cell)) << cell;
        EXPECT_EQ(placedOn(cell), nullptr) << cell;
    }
};

TEST(KindsRestore, APensFedAnimalsComeBackProducingAndFollowItWhenMoved) {
    KindsGame g;
    const int fedAt = Until::timeNow() - 100;
    // One pen covers three cases: animal 0 was fed 100 s ago and is still growing, animal 1 has no
    // records, and animal 2 was fed 700 s ago, past the 600 s an egg takes.
    g.startWith({{kFrom, "chuong", kChickenCoop, 1}}, {{keyChoan(kFrom, 0), 1},
                                                       {keyTimeStartConvat(kFrom, 0), fedAt},
                                                       {keyChoan(kFrom, 2), 1},
                                                       {keyTimeStartConvat(kFrom, 2), fedAt - kEggSeconds}});
    ChuongController* pen = g.on<ChuongController>(kFrom);
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->idChuong, kFrom);
    ASSERT_EQ(pen->convat.size(), 3u);
    // The pen's animals wherever it stands now.
    auto animal = [&](int i) {
        const ChuongController* now = g.on<ChuongController>(g.placedOn(kTo) ? kTo : kFrom);
        return now->convat.at(static_cast<size_t>(i))->getComponent<MouseDownConvat>();
    };
    EXPECT_EQ(animal(0)->trangthai, "phattrien");
    // 600 - 100 leaves 500 s; the tolerance of 3 absorbs the seconds that pass while the farm
    // starts.
    EXPECT_NEAR(animal(0)->timeClock, kEggSeconds - 100, 3);
    EXPECT_EQ(animal(1)->trangthai, "null") << "never fed";
    EXPECT_EQ(animal(2)->trangthai, "thuhoach") << "its egg was laid while away";

    // The press goes 1.4 above the cell so that it lands on the pen and not on an animal standing
    // in front of it.
    g.move(kFrom, kTo, kPenRoof);
    g.expectCell(kTo, "chuong", kChickenCoop);
    g.expectMovedAway(kFrom);
    // The feeding time is carried over unchanged, so moving the pen neither restarts nor shortens
    // the growth. The old cell's keys must read 0, or a pen placed there later would find them.
    EXPECT_EQ(g.saved(keyTimeStartConvat(kTo, 0)), fedAt);
    EXPECT_EQ(g.saved(keyChoan(kTo, 0)), 1);
    EXPECT_EQ(g.saved(keyChoan(kTo, 2)), 1);
    EXPECT_EQ(g.saved(keyTimeStartConvat(kFrom, 0)), 0);
    EXPECT_EQ(g.saved(keyChoan(kFrom, 0)), 0);

    g.restart();
    g.expectMovedAway(kFrom);
    ASSERT_NE(g.on<ChuongController>(kTo), nullptr);
    EXPECT_EQ(g.on<ChuongController>(kTo)->idChuong, kTo);
    EXPECT_EQ(animal(0)->trangthai, "phattrien");
    // The move and the restart take time of their own, so the remaining time is worked out from
    // fedAt again instead of expecting 500.
    EXPECT_NEAR(animal(0)->timeClock, kEggSeconds - (Until::timeNow() - fedAt), 3);
    EXPECT_EQ(animal(1)->trangthai, "null");
    EXPECT_EQ(animal(2)->trangthai, "thuhoach");
}

TEST(KindsRestore, AFactorysQueueFinishedItsHeadWhileAwayAndRunsTheNextFromThen) {
    const std::string tag = "maythucan";
    KindsGame g;
    // The head started 70 s ago and takes 60 s, so it ended 10 s before this start-up and the
    // second feed has been running since then.
    const int start = Until::timeNow() - (kChickenFeedSeconds + 10);
    // The cell record only leads to the factory's own number, here 0. The queue and its start time
    // are kept under the tag and that number, not under the cell.
    g.startWith({{kFrom, tag, kFeedMill, 1}}, {{keyNha("feed_mill"), 1},
                                               {keyNhamayLuoi(kFrom), 0},
                                               {keyListMake(tag, 0, 0), kChickenFeed},
                                               {keyListMake(tag, 0, 1), kChickenFeed},
                                               {keyTimeStartSanpham(tag, 0), start}});
    NhamayControll* mill = g.on<NhamayControll>(kFrom);
    ASSERT_NE(mill, nullptr);
    EXPECT_EQ(mill->idLuoi, 0);
    EXPECT_EQ(getListThuhoach(g.prefs(), tag, 0), (std::vector<int>{kChickenFeed}));
    EXPECT_EQ(getListMake(g.prefs(), tag, 0), (std::vector<int>{kChickenFeed}));
    // The start time moves on by one duration, not to the present, so time spent away counts for
    // the next item: 60 - 10 leaves 50 s.
    EXPECT_EQ(g.saved(keyTimeStartSanpham(tag, 0)), start + kChickenFeedSeconds)
        << "from when the first ended";
    EXPECT_TRUE(mill->producing());
    EXPECT_NEAR(mill->timeClock, kChickenFeedSeconds - 10, 3);
    // The ready marker is looked for only after one frame has run. It shows a single icon because
    // only the first feed is finished.
    g.game.frames(1);
    ASSERT_TRUE(mill->objchothuhoach) << "shows ready";
    EXPECT_EQ(mill->objchothuhoach->getComponent<SPChothuhoach>()->shownIcons(), 1);
}

TEST(KindsRestore, ABoughtWellIsNotReadyAfterARestartAndItsTimerFollowsAMove) {
    KindsGame g;
    const int coins = g.saved("coin");
    platform::GameObject* well = g.buy("gieng", kWell, 600);
    ASSERT_NE(well, nullptr);
    g.dragTo(well, kFrom);
    g.confirm();
    // Read after the confirm, so it may be slightly later than the saved start; hence the
    // tolerance of 2 s below.
    const int bought = Until::timeNow();
    EXPECT_EQ(g.saved("coin"), coins - 600);
    g.expectCell(kFrom, "gieng", kWell);
    const std::string fromKey = keyTimeStarGieng(gameContent().config, kFrom);
    const std::string toKey = keyTimeStarGieng(gameContent().config, kTo);
    EXPECT_NEAR(g.saved(fromKey), bought, 2);

    g.restart();
    GiengController* restored = g.on<GiengController>(kFrom);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->idgieng, kFrom);
    EXPECT_EQ(restored->trangthai, "phattrien");
    EXPECT_FALSE(restored->objchothuhoach);
    // The well comes back growing with nearly its full 600 s left, and without a ready marker.
    EXPECT_GT(restored->timeClock, kWellSeconds - 10);
    // Taken from the save and not from `bought`, so that the check after the move can ask for
    // exactly the same value under the new cell's key.
    const int start = g.saved(fromKey);

    g.move(kFrom, kTo);
    g.expectCell(kTo, "gieng", kWell);
    g.expectMovedAway(kFrom);
    EXPECT_EQ(g.saved(toKey), start);
    EXPECT_EQ(g.saved(fromKey), 0);
    EXPECT_EQ(g.saved("coin"), coins - 600) << "a move is free";

    g.restart();
    restored = g.on<GiengController>(kTo);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->idgieng, kTo);
    EXPECT_EQ(restored->trangthai, "phattrien");
    // Reckoned from the original start, so a timer that began again at the move or the restart
    // would show up once more than 3 s had passed.
    EXPECT_NEAR(restored->timeClock, kWellSeconds - (Until::timeNow() - start), 3);
}

}  // namespace
}  // namespace game::test
