// Feeding: a bag dragged out of a pen's feed panel across its animals.
#include <string>

#include "PenFarm.h"
#include "game/crops/DragLuoiliem.h"
#include "game/state/AnimalPrefs.h"
#include "game/state/PlayerPrefsController.h"

namespace game::test {
namespace {

// Every saved animal key in these tests is built from this cell number and the animal's index, so
// the pen has to stand on this same cell for a lookup to match.
constexpr int kCell = 310;
constexpr int kChickenFeed = 19, kPigFeed = 20;

// Builds the saved key of a stock count, so id 19 gives "vpkho19".
std::string feedKey(int id) { return "vpkho" + std::to_string(id); }

// Taps the pen's roof for its feed panel and drags the bag across its animals, in order.
std::string feedAll(const PenFarm& farm, const ChuongController& pen) {
    // The wait sits between the tap and the drag because the drag looks its bag up by type, and
    // that bag comes from the panel the tap opens.
    std::string lines = "tap " + roof(pen) + "\nwait 0.3\ndrag type:DragLuoiliem";
    // Each animal adds one more waypoint to the same drag line, so a single unbroken drag passes
    // over all of them.
    for (size_t i = 0; i < pen.convat.size(); ++i)
        lines += " " + world(farm.animal(pen, static_cast<int>(i)).gameObject().position());
    return lines + " 1.5\nwait 0.3";
}

TEST(Feeding, ABagFeedsEachHungryAnimalWhileTheFeedLastsThenSaysSoOnce) {
    // Two bags against three animals, so exactly one has to stay hungry.
    PenFarm farm({{feedKey(kChickenFeed), 2}});
    ChuongController& pen = farm.putPen("chicken_coop", kCell);
    farm.run(feedAll(farm, pen));
    EXPECT_EQ(farm.saved(feedKey(kChickenFeed)), 0);
    int fed = 0;
    for (int i = 0; i < 3; ++i) {
        // The test doesn't fix which animals get the feed. It reads who was fed from the save and
        // holds the other checks to that answer.
        const bool isFed = farm.saved(keyChoan(kCell, i)) == 1;
        fed += isFed ? 1 : 0;
        // Comparing two truth values checks both directions: a fed animal has a start time of now
        // or later, and an unfed one must not have one.
        EXPECT_EQ(farm.saved(keyTimeStartConvat(kCell, i)) >= kNow, isFed) << i;
        EXPECT_EQ(farm.animal(pen, i).trangthai, isFed ? "phattrien" : "null") << i;
    }
    EXPECT_EQ(fed, 2) << "two bags, two chickens fed; none left for the third";
    EXPECT_EQ(farm.textsShowing("Not enough food"), 1);
}

TEST(Feeding, AnotherPensFeedDoesNothing) {
    // Both feeds are in stock, so a refusal can't come from running out.
    PenFarm farm({{feedKey(kChickenFeed), 5}, {feedKey(kPigFeed), 5}});
    ChuongController& pen = farm.putPen("pigsty", kCell);
    farm.run("tap " + roof(pen) + "\nwait 0.3");
    // The bag exists only once the panel is open, so its id is swapped between the tap and the
    // drag. That is why this test runs two scripts and doesn't use feedAll.
    farm.game.find("type:DragLuoiliem")->getComponent<DragLuoiliem>()->idtuita = kChickenFeed;
    std::string lines = "drag type:DragLuoiliem";
    for (int i = 0; i < 3; ++i) lines += " " + world(farm.animal(pen, i).gameObject().position());
    farm.run(lines + " 1.5\nwait 0.3");
    EXPECT_EQ(farm.saved(feedKey(kChickenFeed)), 5);
    EXPECT_EQ(farm.saved(feedKey(kPigFeed)), 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(farm.saved(keyChoan(kCell, i)), 0) << i;
}

// A game ended in the middle of a drag keeps every bag it took as a fed animal, and only those.
TEST(Feeding, AKillInTheMiddleOfADragLeavesNoFeedTakenWithoutAnAnimalFed) {
    PenFarm farm({{feedKey(kChickenFeed), 3}});
    ChuongController& pen = farm.putPen("chicken_coop", kCell);
    // The pointer is pressed and moved but never released, so the kill lands while the bag is
    // still held, one frame after the move to the second animal.
    farm.run("tap " + roof(pen) + "\nwait 0.3\npress type:DragLuoiliem\nframes 3\nmove " +
             world(farm.animal(pen, 0).gameObject().position()) + "\nframes 6\nmove " +
             world(farm.animal(pen, 1).gameObject().position()) + "\nframes 1");
    farm.game.kill();
    // With 1 bag left in the save, taken is 2, and exactly two animals must then be saved as fed.
    const int taken = 3 - farm.saved(feedKey(kChickenFeed));
    int fed = 0;
    for (int i = 0; i < 3; ++i)
        if (farm.saved(keyChoan(kCell, i)) == 1) {
            ++fed;
            EXPECT_GE(farm.saved(keyTimeStartConvat(kCell, i)), kNow) << i;
        }
    // Without this, a drag that reached nothing would pass the next check as 0 equal to 0.
    EXPECT_GE(taken, 1) << "the drag reached the first chicken";
    EXPECT_EQ(taken, fed);
    farm.game.wait(PenFarm::kCoverSeconds);
    // The pen from before the kill is gone, so a new one is put on the same cell to read the saved
    // state.
    ChuongController& again = farm.putPen("chicken_coop", kCell);
    EXPECT_EQ(farm.animal(again, 0).trangthai, "phattrien");
}

// "choan" counts as fed only when it is exactly 1.
TEST(Feeding, RestoresFedAnimalsWithTheirTimeLeft) {
    PenFarm farm({{keyChoan(kCell, 0), 1},
                  {keyTimeStartConvat(kCell, 0), kNow - 100},
                  {keyChoan(kCell, 1), 2},
                  {keyTimeStartConvat(kCell, 1), kNow - 100}});
    ChuongController& pen = farm.putPen("chicken_coop", kCell);
    const MouseDownConvat& first = farm.animal(pen, 0);
    EXPECT_EQ(first.trangthai, "phattrien");
    // 500 left after 100 seconds means a full time of 600; the margin of 3 allows for the time
    // that passes while the game starts.
    EXPECT_NEAR(first.timeClock, 500, 3);
    EXPECT_EQ(farm.animal(pen, 1).trangthai, "null");
    EXPECT_EQ(farm.animal(pen, 2).trangthai, "null");
}

TEST(Feeding, TheTutorialsFeedStepPointsAtThePenAndEndsWhenTheBagIsDropped) {
    PenFarm farm({{feedKey(kChickenFeed), 4}});
    // These values replace the finished tutorial that PenFarm sets up, and the restart makes the
    // game begin at step 9.
    farm.restartWith({{"huongdan", 0}, {"buochuongdan", 9}, {"chat", 11}});
    ChuongController& pen = farm.putPen("chicken_coop", kCell);
    farm.game.wait(2);  // the step's own pointer comes and goes
    farm.run("tap " + roof(pen) + "\nwait 1");
    EXPECT_NE(farm.gm().hand.get(), nullptr) << "hand 5 over the pen";
    farm.run(feedAll(farm, pen));
    // Dropping the bag moves the saved step from 9 to 10.
    EXPECT_EQ(farm.saved("buochuongdan"), 10);
    EXPECT_EQ(farm.saved(keyChoan(kCell, 0)), 1);
}

}  // namespace
}  // namespace game::test
