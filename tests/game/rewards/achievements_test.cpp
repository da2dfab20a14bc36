// Achievements: progress per line, the list and its marker, claims, the new cycle, the list's
// size and scroll, and the ways the panel opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "game/core/Until.h"
#include "game/rewards/DialogNhachinh.h"
#include "game/rewards/ItemThanhtich.h"
#include "game/rewards/RewardTabs.h"
#include "game/rewards/ThanhtichProgress.h"
#include "game/state/GameContent.h"
#include "game/state/Thanhtich.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/ScreenshotPath.h"
#include "tests/game/core/PlayFixture.h"
#include "tests/game/rewards/RewardScript.h"

namespace game::test {
namespace {

TEST(ThanhtichProgress, CountsEachLineUpToItsOwnQuantity) {
    struct Case {
        const char* what;
        std::vector<ItemOrder> lines;
        std::map<int, int> collected;
        int progress, total;
        bool complete;
    };
    // In the second case, 8 of item 0 count as 5 and 2 of item 1 count as 2, so progress is 7 of
    // 10. Without the cap on each line the sum would be 10 and the achievement would wrongly look
    // complete.
    const Case cases[] = {
        {"a surplus is capped at the line", {{0, 10}}, {{0, 25}}, 10, 10, true},
        {"a surplus of one item does not make up for another",
         {{0, 5}, {1, 5}},
         {{0, 8}, {1, 2}},
         7,
         10,
         false},
        {"nothing collected", {{3, 30}}, {}, 0, 30, false},
        {"exactly enough", {{3, 30}}, {{3, 30}}, 30, 30, true},
    };
    for (const Case& c : cases) {
        Thanhtich a;
        a.itemOrders = c.lines;
        // The collected amounts come in through a function, so the rule runs without a save. An
        // item missing from the map counts as 0; a bare at() would throw for it.
        const auto p =
            ThanhtichProgress::of(a, [&](int id) { return c.collected.count(id) ? c.collected.at(id) : 0; });
        EXPECT_EQ(p.progress, c.progress) << c.what;
        EXPECT_EQ(p.total, c.total) << c.what;
        EXPECT_EQ(p.complete(), c.complete) << c.what;
        // The fill is the bar's fraction, 7 / 10 = 0.7 for the second case. Each case has a total
        // above zero, so the division holds.
        EXPECT_FLOAT_EQ(p.fill(), static_cast<float>(c.progress) / static_cast<float>(c.total)) << c.what;
    }
    Thanhtich wheat;
    wheat.itemOrders = {{0, 10}};
    // 25 collected for a line of 10 still reads "10/10", because the text uses the capped
    // progress.
    EXPECT_EQ(ThanhtichProgress::of(wheat, [](int) { return 25; }).text(), "10/10");
}

// A returning player on the farm, with the achievement list built.
struct Achievements : ::testing::Test {
    // High enough that a claim's experience raises no level.
    Achievements() { play.prefs().setLevel(20); }

    DialogNhachinh& list() const { return *play.game.scene()->findComponent<DialogNhachinh>(true); }
    const Thanhtich& achievement(int id) const {
        return gameContent().achievements.data.at(static_cast<std::size_t>(id));
    }
    int count() const { return static_cast<int>(gameContent().achievements.data.size()); }
    // Collects every line of achievement `id`.
    void complete(int id) const {
        // Adds the full quantity on top of what is already counted, so earlier progress only makes
        // a surplus. The rows and the marker follow after rebuild().
        for (const ItemOrder& line : achievement(id).itemOrders)
            play.prefs().addVpThanhtich(line.idVatphams, line.soluong);
    }
    // Rebuilds the list as the hub does after warehouse changes; the new rows start a frame later.
    void rebuild() {
        play.gm().checkthanhtich();
        play.game.frames(1);
    }
    // `pos` is the place in the list, not the achievement's id. The two agree while nothing has
    // been claimed and drift apart once a claimed achievement drops out.
    platform::GameObject* row(int pos) const { return list().rows().at(static_cast<std::size_t>(pos)).get(); }
    static std::string text(platform::GameObject* row, int child) {
        return row->child(child)->getComponent<platform::Text>()->text;
    }
    static bool completeMark(platform::GameObject* row) {
        return row->child(ItemThanhtich::kComplete)->activeSelf();
    }
    bool marker() const { return list().btnShowThanhtich->activeSelf(); }
    void run(const std::string& lines) {
        const auto r = play.game.run(lines);
        // The failure is recorded here, but ASSERT returns from this helper only, so the test that
        // called it continues.
        ASSERT_TRUE(r) << r.message;
    }
    // A click on a row of the open panel.
    void click(int pos) {
        // The panel is opened just when it is closed, so a second click in a row does not press
        // the house marker again. The frame after opening lets the panel settle before the row is
        // used.
        if (!list().dialogThanhtich->activeSelf()) {
            list().btnShowThanhtichClick();
            play.game.frames(1);
        }
        // Presses the button directly rather than by a touch on the screen, so the row need not be
        // scrolled into view.
        row(pos)->getComponent<platform::Button>()->click();
    }

    // Declared last, yet the constructor can use it, because members are built before the
    // constructor's body runs.
    PlayGame play{Profile::AfterTutorial};
};

TEST_F(Achievements, RowsShowProgressRewardAndCompletion) {
    ASSERT_GE(count(), 4);
    EXPECT_EQ(static_cast<int>(list().rows().size()), count());
    EXPECT_FALSE(marker());
    const Thanhtich& first = achievement(0);
    // Only the first line's item is collected, so the checks below rely on achievement 0 having a
    // single line. Three times the quantity must still read as total/total.
    play.prefs().addVpThanhtich(first.itemOrders[0].idVatphams, first.total() * 3);
    rebuild();
    platform::GameObject* r = row(0);
    EXPECT_EQ(text(r, ItemThanhtich::kName), first.nameE);
    EXPECT_EQ(text(r, ItemThanhtich::kProgress),
              std::to_string(first.total()) + "/" + std::to_string(first.total()));
    EXPECT_EQ(text(r, ItemThanhtich::kExp), std::to_string(first.exp));
    EXPECT_EQ(text(r, ItemThanhtich::kDiamond), std::to_string(first.diamod));
    // The filled part is the first child of the bar; 1 means full.
    EXPECT_FLOAT_EQ(r->child(ItemThanhtich::kBar)->child(0)->getComponent<platform::Image>()->fillAmount, 1);
    EXPECT_TRUE(completeMark(r));
    EXPECT_FALSE(completeMark(row(1)));
    EXPECT_TRUE(marker()) << "the house shows that a claim is waiting";
    EXPECT_EQ(list().btnShowThanhtich->parent()->name(), "nhachinh");
}

TEST_F(Achievements, ClaimingPaysOnceAndRemovesTheRow) {
    complete(0);
    rebuild();
    // Taken after the rebuild and before the first click, so the differences below belong to the
    // claim alone.
    const int exp = play.prefs().getExp(), diamonds = play.prefs().getDiamod();
    click(0);
    click(0);  // a second tap while the row hides must not pay again
    // Gives the claimed row time to hide and leave the list before the rows are counted.
    play.game.wait(0.4);
    EXPECT_EQ(play.savedInt("thanhtich0"), 1);
    EXPECT_EQ(play.prefs().getDiamod(), diamonds + achievement(0).diamod);
    EXPECT_EQ(play.prefs().getExp(), exp + achievement(0).exp);
    EXPECT_EQ(static_cast<int>(list().rows().size()), count() - 1);
    // The first place now belongs to another achievement, so the right row went and not merely one
    // of them.
    EXPECT_NE(list().rows()[0]->getComponent<ItemThanhtich>()->idthanhtich, 0);
    EXPECT_FALSE(marker());
    const auto texts = shownFloatingTexts(*play.game.scene());
    const std::string paid = "Received: " + std::to_string(achievement(0).exp) + " exp and " +
                             std::to_string(achievement(0).diamod) + " diamod";
    // Counts the messages instead of looking for one, so a second payment would show up here as
    // well.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), paid), 1);
}

TEST_F(Achievements, AnOpenAchievementCannotBeClaimed) {
    const int diamonds = play.prefs().getDiamod();
    // Nothing has been collected, so the click must leave the claim flag, the diamonds and the row
    // as they were and answer with a message.
    click(0);
    play.game.wait(0.4);
    EXPECT_EQ(play.savedInt("thanhtich0"), 0);
    EXPECT_EQ(play.prefs().getDiamod(), diamonds);
    EXPECT_EQ(static_cast<int>(list().rows().size()), count());
    const auto texts = shownFloatingTexts(*play.game.scene());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Please complete the request"), texts.end());
}

TEST_F(Achievements, ClaimingTheLastOneStartsANewCycle) {
    // Marks the others as claimed without paying them, which leaves achievement 0 as the last open
    // one.
    for (int a = 1; a < count(); ++a) play.prefs().nhanThanhtich(a, 1);
    complete(0);
    play.prefs().addVpThanhtich(5, 7);  // counted towards no open achievement, cleared all the same
    rebuild();
    // ASSERT, because the click below needs that one row to exist.
    ASSERT_EQ(list().rows().size(), 1u);
    click(0);
    play.game.wait(0.4);
    EXPECT_TRUE(list().rows().empty()) << "the list stays empty until the next rebuild";
    // A new cycle needs both resets: the claim flags, so the achievements are listed again, and
    // the item counters, or rows would come back already complete.
    for (int a = 0; a < count(); ++a) EXPECT_EQ(play.savedInt("thanhtich" + std::to_string(a)), 0) << a;
    for (int item = 0; item < static_cast<int>(gameContent().items.data.size()); ++item)
        EXPECT_EQ(play.prefs().getVpThanhtich(item), 0) << item;
    rebuild();
    ASSERT_EQ(static_cast<int>(list().rows().size()), count());
    for (int pos = 0; pos < count(); ++pos) EXPECT_FALSE(completeMark(row(pos)));
    // Progress starts from zero again, although this same achievement was complete before the
    // claim.
    EXPECT_EQ(text(row(0), ItemThanhtich::kProgress), "0/" + std::to_string(achievement(0).total()));
}

TEST_F(Achievements, TheListGrowsPastThreeRowsAndScrollsToTheFirstComplete) {
    auto* content = list().contentThanhtich->getComponent<platform::RectTransform>();
    // A copy, not a reference: the rebuild may change the live size, and the check needs the
    // earlier one.
    const platform::Vec2 authored = content->sizeDelta;
    // Claims ids 3 and up, which leaves three rows.
    for (int a = 3; a < count(); ++a) play.prefs().nhanThanhtich(a, 1);
    rebuild();
    EXPECT_EQ(content->sizeDelta, authored) << "three rows keep the editor's size";

    // Writing 0 opens the achievements again, so place and id agree and id 2 stands third.
    for (int a = 0; a < count(); ++a) play.prefs().nhanThanhtich(a, 0);
    complete(2);
    rebuild();
    // Each row takes 108 units and 3 are added once: ten rows would give 1083.
    EXPECT_EQ(content->sizeDelta, (platform::Vec2{425, 108.0f * static_cast<float>(count()) + 3}));
    // With the pivot on the top edge the added height goes downwards and the first row keeps its
    // place.
    EXPECT_EQ(content->pivot, (platform::Vec2{0.5f, 1}));
    list().CenterToItemComplete();
    // Two rows lie above the first complete one, so the content moves up by two row heights.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 2 * DialogNhachinh::kRowHeight);
}

TEST_F(Achievements, TheHouseAndTheRewardsButtonOpenThePanel) {
    platform::GameObject* panel = list().dialogThanhtich.get();
    ASSERT_FALSE(panel->activeSelf());
    platform::GameObject* house = play.game.find("name:Map/Houses/nhachinh");
    // Falls back to a search by name alone when the house is not found at that path.
    if (!house) house = play.game.scene()->root().findInDescendants("nhachinh");
    ASSERT_NE(house, nullptr);
    const platform::Vec3 at = house->position();
    auto r = play.game.run("tap " + std::to_string(at.x) + "," + std::to_string(at.y) + "\nwait 0.5");
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(panel->activeSelf());
    // The open panel also raises the shared flag, not just its own object.
    EXPECT_TRUE(Until::showPanel);
    EXPECT_EQ(panel->getComponent<RewardTabs>()->shown(), 0) << "the panel opens on the achievements";

    // The panel has to be closed first, or the second way of opening it would prove nothing.
    r = play.game.run("tap button:btnCloseClick\nwait 0.7");
    ASSERT_TRUE(r) << r.message;
    EXPECT_FALSE(panel->activeSelf());
    r = play.game.run("tap name:MainScreen/Rewards\nwait 0.5");
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(Achievements, TheHouseIgnoresTapsDuringTheTutorial) {
    // Changed in the running game with no restart, so the house has to look at the tutorial state
    // at the moment of the tap.
    play.prefs().setHuongdan(0);
    platform::GameObject* house = play.game.scene()->root().findInDescendants("nhachinh");
    ASSERT_NE(house, nullptr);
    const platform::Vec3 at = house->position();
    auto r = play.game.run("tap " + std::to_string(at.x) + "," + std::to_string(at.y) + "\nwait 0.5");
    ASSERT_TRUE(r) << r.message;
    EXPECT_FALSE(list().dialogThanhtich->activeSelf());
}

TEST(AchievementScript, ClaimedFromTheRewardsPanel) {
    PlayGame play;
    // runRewardScript returns an error result when the script cannot be read, so a missing file
    // fails the test instead of passing as an empty script.
    const auto r = runRewardScript(play, "achievement_claim.script");
    EXPECT_TRUE(r) << r.message;
}

struct AchievementShots : Achievements {
    // The leading :: is needed: inside game::test a plain test:: would mean game::test.
    std::filesystem::path shot(const std::string& name) const { return ::test::screenshotPath(name); }
};

TEST_F(AchievementShots, TheList) {
    complete(1);
    // Half of achievement 0 beside a complete achievement 1 puts a partly filled bar and a
    // finished row into one picture.
    play.prefs().addVpThanhtich(achievement(0).itemOrders[0].idVatphams, achievement(0).total() / 2);
    rebuild();
    run("tap name:MainScreen/Rewards\nwait 0.6\nscreenshot " + shot("achievements.png").string());
    EXPECT_TRUE(std::filesystem::exists(shot("achievements.png")));
}

TEST_F(AchievementShots, TheVideoGifts) {
    // Tab 1 is the second tab; the panel opens on tab 0, so the tap is needed before the picture.
    run("tap name:MainScreen/Rewards\nwait 0.6\ntap button:btnTabClick(1)\nwait 0.3\nscreenshot " +
        shot("video_gifts.png").string());
    EXPECT_TRUE(std::filesystem::exists(shot("video_gifts.png")));
}

}  // namespace
}  // namespace game::test
