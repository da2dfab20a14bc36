// Buying a building, decoration, fence or road hands it to placement with its price, charges
// nothing and closes the shop; too little money shows the refusal at the centre of the view and
// hands over nothing.
#include "ShopFixture.h"

namespace game::test {
namespace {

// One purchase: the tab and entry to tap, and the call placement must get. For the feed mill that
// is tag maythucan, number 0, 100 gold and 1 gem.
struct Entry {
    int tab;
    std::string obj;
    PlacingCall expected;
};

TEST(ShopPurchase, EachKindIsHandedToPlacementWithItsPriceAndNothingIsCharged) {
    const Entry entries[] = {
        {0, "feed_mill", {"maythucan", 0, 100, 1}},  {0, "chicken_coop", {"chuong", 9, 150, 1}},
        {2, "puppet", {"trangtri", 0, 150, 0}},      {3, "wood", {"hangraoInstan", 0, 10, 0}},
        {3, "stone_path", {"roadInstan", 0, 10, 0}},
    };
    ShopGame s(4);
    for (const Entry& e : entries) {
        // One game serves all rows, so the calls of the row before are dropped; the size of 1
        // below then counts this tap alone.
        s.placing.clear();
        s.open();
        if (e.tab != 0) s.tab(e.tab);
        s.tapEntry(e.tab, e.obj);
        ASSERT_EQ(s.placing.size(), 1u) << e.obj;
        EXPECT_EQ(s.placing[0], e.expected) << e.obj;
        // 1000 coins and 30 gems are the fixture's default wallet, and the recording link takes no
        // money, so a charge seen here would come from the shop itself.
        EXPECT_EQ(s.saved("coin"), 1000) << e.obj << ": charged only once placed";
        EXPECT_EQ(s.saved("gem"), 30) << e.obj;
        s.run("wait 0.6");
        EXPECT_FALSE(s.shopOpen()) << e.obj << ": the shop closes for the placing";
        EXPECT_FALSE(Until::showPanel) << e.obj;
    }
}

TEST(ShopPurchase, NothingIsBoughtWhileAnotherPurchaseWaitsToBePlaced) {
    ShopGame s(4);
    s.open();
    Until::checkInstanceObj = true;
    s.tapEntry(0, "feed_mill");
    s.run("tap " + kShop + "/Panel/Tabs/Tab2\nwait 0.2\ntap " + shopButton(2, "puppet") + "\nwait 0.1");
    // The flag is shared by the whole process, so it is cleared before the checks. A failed script
    // does not skip this line, because ASSERT_TRUE inside run leaves run only.
    Until::checkInstanceObj = false;
    EXPECT_TRUE(s.placing.empty());
    EXPECT_TRUE(s.shopOpen());
}

TEST(ShopPurchase, AnEntryPlacementCannotMakeLeavesTheShopOpen) {
    ShopGame s(4);
    // The link still records the call but returns null, so one call is counted below although no
    // object was made.
    s.placeable = false;
    s.open();
    s.tapEntry(0, "bakehouse");
    s.run("wait 0.6");
    EXPECT_EQ(s.placing.size(), 1u);
    EXPECT_TRUE(s.shopOpen()) << "the player can still pick another or close the shop";
    EXPECT_EQ(s.saved("coin"), 1000);
}

struct Shortage {
    const char* what;
    int coin, gem, diamond;
    int tab;
    std::string obj;
    std::string text;
};

TEST(ShopPurchase, TooLittleMoneyShowsWhatIsMissingAtTheCentreOfTheViewAndBuysNothing) {
    // The feed mill costs 100 gold and 1 gem. With 50 coins and no gems both are short and gold is
    // named; with 1000 coins and no gems the gem text must come instead.
    const Shortage cases[] = {
        {"few coins", 50, 30, 10, 0, "feed_mill", "Not enough gold"},
        {"few coins and gems: the coins are named", 50, 0, 10, 0, "feed_mill", "Not enough gold"},
        {"coins enough, gems short", 1000, 0, 10, 0, "feed_mill", "Not enough gem"},
        {"a pet short of gems", 1000, 2, 10, 1, "poodle", "Not enough gem"},
        {"a fence short of gold", 5, 30, 10, 3, "wood", "Not enough gold"},
        {"an item short of diamonds", 1000, 30, 0, 4, "saw", "Not enough diamond"},
    };
    for (const Shortage& c : cases) {
        ShopGame s(6, c.coin, c.gem, c.diamond);
        s.open();
        if (c.tab != 0) s.tab(c.tab);
        s.tapEntry(c.tab, c.obj);
        // The whole list is compared, so a second text beside the expected one fails too.
        EXPECT_EQ(shownFloatingTexts(*s.play.game.scene()), std::vector<std::string>{c.text}) << c.what;
        const platform::GameObject* text = s.find("name:objText(Clone)");
        ASSERT_NE(text, nullptr) << c.what;
        const platform::Vec2 centre = Until::centerCamera();
        EXPECT_NEAR(text->position().x, centre.x, 0.01f) << c.what;
        EXPECT_NEAR(text->position().y, centre.y, 0.01f) << c.what;
        // Entries leave the shop by different ways: placement, the pet link or the item buy panel.
        // All three must stay unused, whichever entry was tapped.
        EXPECT_TRUE(s.placing.empty()) << c.what;
        EXPECT_TRUE(s.pets.empty()) << c.what;
        EXPECT_EQ(s.find("name:ShopCanvas/DialogShop/Panel/BuyLayer/objBuyItem(Clone)"), nullptr) << c.what;
        EXPECT_EQ(s.saved("coin"), c.coin) << c.what;
        EXPECT_EQ(s.saved("gem"), c.gem) << c.what;
        // The key is spelled as the fixture writes it; another spelling would read a different
        // saved value.
        EXPECT_EQ(s.saved("Diamod"), c.diamond) << c.what;
        EXPECT_TRUE(s.shopOpen()) << c.what;
    }
}

TEST(ShopPurchase, TheRefusalsSpeakVietnameseOnAVietnameseDevice) {
    const Shortage cases[] = {
        {"gold", 50, 30, 10, 0, "feed_mill", "Không đủ vàng"},
        {"gems", 1000, 0, 10, 0, "feed_mill", "Không đủ đá quý"},
        {"diamonds", 1000, 30, 0, 4, "saw", "Không đủ kim cương"},
    };
    for (const Shortage& c : cases) {
        ShopGame s(4, c.coin, c.gem, c.diamond, "vi");
        s.open();
        if (c.tab != 0) s.tab(c.tab);
        s.tapEntry(c.tab, c.obj);
        EXPECT_EQ(shownFloatingTexts(*s.play.game.scene()), std::vector<std::string>{c.text}) << c.what;
    }
}

}  // namespace
}  // namespace game::test
