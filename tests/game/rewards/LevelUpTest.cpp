// The level-up dialog's random reward and the pictures of what the level unlocks.
#include <gtest/gtest.h>

#include "game/rewards/LevelReward.h"
#include "game/rewards/LevelUpControll.h"
#include "game/state/GameContent.h"
#include "platform/device/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

TEST(LevelReward, GrowsWithTheLevel) {
    // The fixed seed gives the same draws on each run, so a failure can be repeated.
    platform::Random random(7);
    struct Range {
        int lo, hi;
    };
    struct Case {
        int level;
        Range coin, gem;
    };
    // Coins run from 50 to just under 100 per level and gems from one to just under two per level:
    // level 10 gives 500 to 999 coins and 10 to 19 gems. At level 1 the gem range shrinks to
    // exactly 1.
    for (const Case c :
         {Case{1, {50, 99}, {1, 1}}, Case{10, {500, 999}, {10, 19}}, Case{50, {2500, 4999}, {50, 99}}}) {
        for (int i = 0; i < 500; ++i) {
            const LevelReward r = LevelReward::draw(random, c.level);
            ASSERT_GE(r.coin, c.coin.lo);
            ASSERT_LE(r.coin, c.coin.hi);
            ASSERT_GE(r.gem, c.gem.lo);
            ASSERT_LE(r.gem, c.gem.hi);
            // The diamond range has no level in it: 2 to 5 at level 1 as at level 50.
            ASSERT_GE(r.diamond, 2);
            ASSERT_LE(r.diamond, 5);
        }
    }
}

struct LevelUpDialog : ::testing::Test {
    PlayGame play;
    // Has to stay below `play`, since members are built in the order they are declared and this
    // one searches the scene that `play` starts.
    LevelUpControll& dialog = *play.game.scene()->findComponent<LevelUpControll>(true);

    int shownSlots() const {
        int n = 0;
        for (const auto& s : dialog.itemRewards) n += s->activeSelf();
        return n;
    }
    // Skips the two characters "+ " before the number, so "+ 75" reads as 75. PaysTheRewardItShows
    // checks that prefix on the gem text.
    int amount(const platform::Ref<platform::Text>& t) const { return std::stoi(t->text.substr(2)); }
};

TEST_F(LevelUpDialog, PaysTheRewardItShows) {
    // The reward is random, so the test compares the balance before and after with the amounts the
    // dialog shows instead of fixed numbers.
    const int coins = play.prefs().getCoin(), gems = play.prefs().getGem(),
              diamonds = play.prefs().getDiamod();
    play.gm().LevelUp(2);
    EXPECT_EQ(dialog.txtLv->text, "2");
    EXPECT_EQ(play.prefs().getCoin(), coins + amount(dialog.txtCoint));
    EXPECT_EQ(play.prefs().getGem(), gems + amount(dialog.txtGem));
    EXPECT_EQ(play.prefs().getDiamod(), diamonds + amount(dialog.txtKc));
    EXPECT_EQ(dialog.txtGem->text.substr(0, 2), "+ ");
}

TEST_F(LevelUpDialog, ShowsOneSlotPerPictureOfTheLevel) {
    for (int level = 1; level <= 6; ++level) {
        // Each round begins one level lower with no experience, so the step to `level` is the same
        // kind of step each time.
        play.prefs().setLevel(level - 1);
        play.prefs().setExp(0);
        play.gm().LevelUp(level);
        // The level number is used directly as the index; at() throws if the content has no such
        // level instead of reading past the end.
        const std::size_t icons = gameContent().levels.data.at(static_cast<std::size_t>(level)).icons.size();
        // The dialog is reused from round to round, so slots shown for an earlier level with more
        // pictures must be hidden again.
        EXPECT_EQ(shownSlots(), static_cast<int>(icons)) << "level " << level;
        for (std::size_t i = 0; i < icons; ++i)
            EXPECT_EQ(dialog.itemRewards[i]->getComponent<platform::Image>()->sprite,
                      gameContent().levels.data[static_cast<std::size_t>(level)].icons[i]);
    }
}

TEST_F(LevelUpDialog, LargePicturesAreShrunkIntoTheirSlot) {
    play.gm().LevelUp(2);  // level 2 unlocks the feed mill, a large picture
    const auto* rect = dialog.itemRewards[0]->getComponent<platform::RectTransform>();
    // Both sides are checked because fitting the width alone could leave a tall picture too high.
    EXPECT_LE(rect->sizeDelta.x, 90.5f);
    EXPECT_LE(rect->sizeDelta.y, 90.5f);
    // The second opening starts from the size the first one left in the slot.
    play.gm().closeAllDialog();
    play.gm().LevelUp(3);
    EXPECT_LE(dialog.itemRewards[0]->getComponent<platform::RectTransform>()->sizeDelta.y, 90.5f)
        << "the slot keeps its size across openings";
}

}  // namespace
}  // namespace game::test
