// Products: ready after their time (also across a restart and time away), collected by a tap on
// the pen or the animal, finished early with diamonds; records moving with a moved pen.
#include <string>

#include "PenFarm.h"
#include "game/state/AnimalPrefs.h"
#include "platform/view/SpriteRenderer.h"
#include "tests/game/core/KcConfirmSteps.h"

namespace game::test {
namespace {

// The cell is part of the animals' record keys, so a moved pen needs a second one.
constexpr int kPenCell = 310, kOtherCell = 372;
constexpr int kEgg = 18, kMilk = 27;

// The saved count of the item with this id.
std::string kho(int id) { return "vpkho" + std::to_string(id); }

// Records for animals 0 to `animals` - 1 of a pen, fed at `start`. They go into the farm's
// constructor, so they are in place before the pen is put down and its animals look for them.
Saved fedAt(int cell, int animals, int start) {
    Saved s;
    for (int i = 0; i < animals; ++i) {
        s.emplace_back(keyChoan(cell, i), 1);
        s.emplace_back(keyTimeStartConvat(cell, i), start);
    }
    return s;
}

TEST(Collecting, ProductsReadyAfterTimeAwayAllComeInFromOnePenTap) {
    // Chickens fed 700 s before the start, with 600 s to lay.
    PenFarm farm(fedAt(kPenCell, 3, kNow - 700));
    ChuongController& pen = farm.putPen("chicken_coop", kPenCell);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(farm.animal(pen, i).trangthai, "thuhoach") << i;
        EXPECT_TRUE(farm.animal(pen, i).objhothuhoach.get()->activeSelf()) << i;
    }
    const int exp = farm.saved("exp");
    // The pen's roof collects from all three animals at once, with one experience point for each
    // egg.
    farm.run("tap " + roof(pen) + "\nwait 0.8");
    EXPECT_EQ(farm.saved(kho(kEgg)), 3);
    EXPECT_EQ(farm.saved("exp"), exp + 3);
    for (int i = 0; i < 3; ++i) {
        // Both records have to go; a start time left behind could make the same egg ready again.
        EXPECT_EQ(farm.saved(keyChoan(kPenCell, i)), 0) << i;
        EXPECT_EQ(farm.saved(keyTimeStartConvat(kPenCell, i)), 0) << i;
        EXPECT_FALSE(farm.animal(pen, i).objhothuhoach.get()->activeSelf()) << i;
    }
    const platform::GameObject* popup = farm.game.find("name:objThuhoach(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->child(0)->child(0)->getComponent<platform::SpriteRenderer>()->sprite, "items/egg");
    // The animal turns hungry only some time after the tap, so its state is read after a wait,
    // unlike the records.
    farm.game.wait(1.5);
    EXPECT_EQ(farm.animal(pen, 0).trangthai, "null") << "hungry again";
}

TEST(Collecting, ATapOnOneReadyMarkerCollectsOnlyThatAnimal) {
    // Exactly 600 s, the first moment at which the product is ready.
    PenFarm farm(fedAt(kPenCell, 3, kNow - 600));
    ChuongController& pen = farm.putPen("chicken_coop", kPenCell);
    farm.run("tap " + world(farm.animal(pen, 1).objhothuhoach.get()->position()) + "\nwait 0.5");
    EXPECT_EQ(farm.saved(kho(kEgg)), 1);
    EXPECT_EQ(farm.saved(keyChoan(kPenCell, 1)), 0);
    EXPECT_EQ(farm.saved(keyChoan(kPenCell, 0)), 1);
}

TEST(Collecting, AClockThatWentBackRestartsTheProductionFromNowNotLater) {
    // A start 5000 s ahead would take 5600 s if it were believed.
    PenFarm farm(fedAt(kPenCell, 1, kNow + 5000));
    ChuongController& pen = farm.putPen("chicken_coop", kPenCell);
    EXPECT_EQ(farm.animal(pen, 0).trangthai, "phattrien");
    EXPECT_LE(farm.animal(pen, 0).timeClock, 600);
    // The 10 s of slack cover the game time that passes while the pen is set up.
    EXPECT_LE(farm.saved(keyTimeStartConvat(kPenCell, 0)), kNow + 10) << "the saved start moved back to now";
}

TEST(Collecting, WithAskingOnNoSpendsNothingOnAnAnimal) {
    // 1440 of the cow's 3600 s are over, so 60 % is left and finishing costs 4. The 10 diamonds
    // would cover that, so only the answer can stop the purchase.
    Saved saved = fedAt(kPenCell, 1, kNow - 1440);
    saved.emplace_back("Diamod", 10);
    PenFarm farm(saved);
    // Comes after the farm, which brings the preferences instance into being.
    askBeforeDiamonds(*PlayerPrefsController::instance);
    ChuongController& pen = farm.putPen("cowhouse", kPenCell);
    farm.run("tap " + world(farm.animal(pen, 0).gameObject().position()) +
             "\nwait 0.5\ntap button:_btnBuyClick\nframes 1");
    EXPECT_EQ(kcQuestion(), spendQuestion(4));
    farm.run(kAnswerNo + "\nwait 1.5");
    EXPECT_EQ(farm.saved("Diamod"), 10);
    // A start of 0 would mark the product as finished with diamonds.
    EXPECT_NE(farm.saved(keyTimeStartConvat(kPenCell, 0)), 0);
    EXPECT_EQ(farm.animal(pen, 0).trangthai, "phattrien");
}

TEST(Collecting, DiamondsFinishAnAnimalAtTheLadderPriceOrAreRefused) {
    // A cow (3600 s, 6 diamonds) with 60 % of its time left costs 0.7 x 6, so 4.
    struct Case {
        int diamonds;
        bool finishes;
    };
    // 10 diamonds pay the 4 and leave 6; 3 are too few and stay untouched.
    for (const Case c : {Case{10, true}, Case{3, false}}) {
        Saved saved = fedAt(kPenCell, 1, kNow - 1440);
        saved.emplace_back("Diamod", c.diamonds);
        PenFarm farm(saved);
        ChuongController& pen = farm.putPen("cowhouse", kPenCell);
        farm.run("tap " + world(farm.animal(pen, 0).gameObject().position()) +
                 "\nwait 0.5\ntap button:_btnBuyClick\nwait 1.5");
        EXPECT_EQ(farm.saved("Diamod"), c.finishes ? 6 : 3) << c.diamonds;
        EXPECT_EQ(farm.saved(keyTimeStartConvat(kPenCell, 0)) == 0, c.finishes) << c.diamonds;
        EXPECT_EQ(farm.animal(pen, 0).trangthai, c.finishes ? "thuhoach" : "phattrien") << c.diamonds;
        if (c.finishes) {
            // The product finished early is collected like any other.
            farm.run("tap " + roof(pen) + "\nwait 0.5");
            EXPECT_EQ(farm.saved(kho(kMilk)), 1);
        } else {
            EXPECT_EQ(farm.textsShowing("Not enough diamond"), 1);
        }
    }
}

TEST(Collecting, AMovedPenTakesItsAnimalsRecordsToTheNewCell) {
    PenFarm farm(fedAt(kPenCell, 3, kNow - 700));
    ChuongController& pen = farm.putPen("chicken_coop", kPenCell);
    // Follows the steps of a move: the animals are hidden, the pen is confirmed on the new cell,
    // then they are shown again and have to find their records there.
    pen.showOccupants(false);
    pen.confirmOnCell(kPenCell, kOtherCell, false);
    pen.showOccupants(true);
    farm.game.frames(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(farm.saved(keyChoan(kOtherCell, i)), 1) << i;
        EXPECT_EQ(farm.saved(keyTimeStartConvat(kOtherCell, i)), kNow - 700) << i;
        EXPECT_EQ(farm.saved(keyChoan(kPenCell, i)), 0) << i;
        EXPECT_EQ(farm.saved(keyTimeStartConvat(kPenCell, i)), 0) << i;
        EXPECT_EQ(farm.animal(pen, i).trangthai, "thuhoach") << "shown again, still ready: " << i;
    }
    // Collecting has to clear the record under the new cell, which shows that the animal itself
    // works with the new keys.
    farm.animal(pen, 0).thuhoach();
    EXPECT_EQ(farm.saved(keyChoan(kOtherCell, 0)), 0);
}

TEST(Collecting, APenKeepsItsContentNameNotTheCopysName) {
    PenFarm farm;
    EXPECT_EQ(farm.putPen("chicken_coop", kPenCell).gameObject().name(), "1.chuongga");
    const platform::GameObject& templ = farm.putPen("pigsty", kOtherCell).gameObject();
    // A copy would otherwise carry a "(Clone)" name, like the popup found earlier; after one frame
    // the pen has its content name back.
    platform::GameObject* copy = farm.game.scene()->instantiate(templ, {0, 0, 0});
    farm.game.frames(1);
    EXPECT_EQ(copy->name(), "2.chuonglon");
}

}  // namespace
}  // namespace game::test
