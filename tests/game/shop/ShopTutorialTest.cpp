// The shop during the tutorial: at step 5 the hand points at the feed mill; opening it again at
// step 7 moves to step 8 with the shop's own pointer on the chicken coop; the tabs stay put; the
// pet house does not open it.
#include "ShopFixture.h"
#include "game/core/TutorialSteps.h"

namespace game::test {
namespace {

// A new player back at `step`, the guide's line for it read.
struct TutorialShop {
    TutorialShop(int step, int chat, int level) : play(Profile::FirstRun) {
        play.game.frames(6);
        play.game.prefs().setInt("buochuongdan", step);
        play.game.prefs().setInt("chat", chat);
        play.game.prefs().setInt("level", level);
        play.game.restart();
        play.game.frames(2);
        if (platform::GameObject* cover = play.gm().panelBongdem.get())
            play.game.scene()->destroyImmediate(cover);
    }
    void run(const std::string& lines) {
        const platform::ScriptResult r = play.game.run(lines);
        ASSERT_TRUE(r.ok()) << r.message;
    }
    platform::GameObject* find(const std::string& selector) const { return play.game.find(selector); }

    PlayGame play;
};

TEST(ShopTutorial, AtStepFiveTheHandPointsAtTheFeedMill) {
    TutorialShop t(kStepBuildMill, 8, 2);
    t.run("wait 1.5\ntap name:MainScreen/Shop\nwait 0.7");
    ASSERT_TRUE(t.find(kShop)->activeSelf());
    const platform::GameObject* hand = t.play.gm().hand.get();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->parent(), t.find(shopButton(0, "feed_mill")));
    EXPECT_FALSE(t.find("name:TutorialCanvas/Pointers/PointerShop")->activeSelf());
    // The tabs stay on the buildings.
    t.run("tap " + kShop + "/Panel/Tabs/Tab2\nwait 0.2");
    EXPECT_TRUE(t.find(kShop + "/Panel/List0")->activeSelf());
    EXPECT_FALSE(t.find(kShop + "/Panel/List2")->activeSelf());
}

TEST(ShopTutorial, OpeningTheShopAtStepSevenPointsAtTheChickenCoop) {
    TutorialShop t(kStepBackToShop, 10, 3);
    t.run("wait 1.5\ntap name:MainScreen/Shop\nwait 0.7");
    EXPECT_EQ(t.play.savedInt("buochuongdan"), kStepBuildCoop);
    const platform::GameObject* pointer = t.find(shopButton(0, "chicken_coop") + "/HandCoop");
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->activeInHierarchy());
}

TEST(ShopTutorial, ThePetHouseDoesNotOpenTheShop) {
    TutorialShop t(kStepBuildMill, 8, 2);
    t.run("wait 1.5\ntap name:Map/Houses/nhapets\nwait 0.3");
    EXPECT_FALSE(t.find(kShop)->activeSelf());
}

}  // namespace
}  // namespace game::test
