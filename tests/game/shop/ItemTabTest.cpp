// The item tab: a tap opens the warehouse's quantity panel in buy mode above the item's button,
// paid in diamonds; the panel goes when the list scrolls, the tab changes or the shop closes.
#include "ShopFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"

namespace game::test {
namespace {

// Buys items through the shop's fifth tab and follows the quantity panel by its path in the scene.
// The panel is a clone that exists while it is open, so a null result from find is how most checks
// see that it has closed. Each test opens the shop and switches to tab 4 before it taps an item,
// since the panel belongs to an item's button there.
const std::string kPanel = kShop + "/Panel/BuyLayer/objBuyItem(Clone)";

std::string textAt(const ShopGame& s, const std::string& below) {
    const platform::GameObject* o = s.find(kPanel + "/Panel/" + below);
    const auto* t = o ? o->getComponent<platform::Text>() : nullptr;
    return t ? t->text : "<none>";
}

TEST(ShopItems, TheBuyPanelBuysTheChosenCountForDiamonds) {
    ShopGame s(4, 1000, 30, 10);
    s.open();
    s.tab(4);
    s.tapEntry(4, "growth_pill");
    ASSERT_NE(s.find(kPanel), nullptr);
    EXPECT_EQ(textAt(s, "Name"), "Growth pill");
    EXPECT_EQ(textAt(s, "Price"), "2");
    EXPECT_EQ(textAt(s, "Sell/Label"), "Buy");
    EXPECT_EQ(s.find(kPanel + "/Panel/CoinIcon")->getComponent<platform::Image>()->sprite, "ui/icon_diamond");
    EXPECT_EQ(s.find(kPanel + "/Panel/Icon")->getComponent<platform::Image>()->sprite, "items/growth_pill");
    // Five cost all ten diamonds; a sixth is refused by the panel.
    for (int i = 0; i < 5; ++i) s.run("tap " + kPanel + "/Panel/Plus\nwait 0.1");
    // The panel opens at one item for 2 diamonds, so the fifth tap on Plus asks for six, or 12
    // diamonds. Only 10 are there, and the count stays at 5.
    EXPECT_EQ(textAt(s, "Count"), "5");
    EXPECT_EQ(textAt(s, "Price"), "10");
    s.run("tap " + kPanel + "/Panel/Sell\nwait 0.1");
    EXPECT_EQ(s.saved("Diamod"), 0);
    // The stock grows by the count chosen, and the coins checked next stay at 1000 because the
    // purchase takes diamonds alone.
    EXPECT_EQ(s.saved("vpkho82"), 5);
    EXPECT_EQ(s.saved("coin"), 1000);
    EXPECT_EQ(s.find(kPanel), nullptr) << "the panel goes once it has bought";
    EXPECT_TRUE(s.shopOpen());
}

TEST(ShopItems, TheBuyPanelSpeaksVietnameseOnAVietnameseDevice) {
    ShopGame s(4, 1000, 30, 10, "vi");
    s.open();
    s.tab(4);
    s.tapEntry(4, "saw");
    EXPECT_EQ(textAt(s, "Name"), "Cưa");
    EXPECT_EQ(textAt(s, "Sell/Label"), "Mua");
}

TEST(ShopItems, ThePanelOpensAboveAndLeftOfTheItemsButton) {
    ShopGame s(4);
    s.open();
    s.tab(4);
    s.tapEntry(4, "secateurs");
    const platform::GameObject* panel = s.find(kPanel);
    const platform::GameObject* button = s.find(shopButton(4, "secateurs"));
    ASSERT_NE(panel, nullptr);
    // Both centres are taken in world units, since panel and button hang under different parents
    // and their local positions cannot be compared.
    const platform::Vec2 p = panel->getComponent<platform::RectTransform>()->worldCenter();
    const platform::Vec2 b = button->getComponent<platform::RectTransform>()->worldCenter();
    EXPECT_NEAR(p.x - b.x, ShopController::kBuyItemShift.x, 0.02f);
    EXPECT_NEAR(p.y - b.y, ShopController::kBuyItemShift.y, 0.02f);
}

TEST(ShopItems, ThePanelClosesWhenTheListScrollsTheTabChangesOrTheShopCloses) {
    ShopGame s(4);
    s.open();
    s.tab(4);
    // Taps the button without choosing the tab, so the shop must be open on tab 4 whenever this is
    // run.
    const std::string reopen = "tap " + shopButton(4, "saw") + "\nwait 0.1";
    s.run(reopen);
    ASSERT_NE(s.find(kPanel), nullptr);
    s.run("drag " + shopButton(4, "shovel") + " " + shopButton(4, "secateurs") + " 0.3\nwait 1");
    EXPECT_EQ(s.find(kPanel), nullptr) << "scrolled";
    s.run(reopen);
    ASSERT_NE(s.find(kPanel), nullptr);
    s.tab(0);
    EXPECT_EQ(s.find(kPanel), nullptr) << "tab changed";
    // Back to the item tab first, because the saw's button is in that list.
    s.tab(4);
    s.run(reopen);
    ASSERT_NE(s.find(kPanel), nullptr);
    s.run("tap " + kShop + "/Panel/Close\nwait 0.7");
    EXPECT_FALSE(s.shopOpen());
    // Checked through the controller's own reference, which must not keep pointing at a panel
    // after the shop has gone.
    EXPECT_EQ(s.shop().objShowBuyItem.get(), nullptr) << "shop closed";
}

TEST(ShopItems, ThePanelsScaleFollowsTheZoom) {
    // The steps are tested close to their edges: 3 still gives 1 and 3.99 still 1.3, while 4 and 5
    // give 1.5. Further out, at 5.5, the scale is 1 again.
    const std::pair<float, float> cases[] = {{2.5f, 1}, {3, 1},    {3.5f, 1.3f}, {3.99f, 1.3f},
                                             {4, 1.5f}, {5, 1.5f}, {5.5f, 1}};
    for (const auto& [size, scale] : cases)
        EXPECT_FLOAT_EQ(ShopController::buyItemScaleFor(size), scale) << size;
    ShopGame s(4);
    s.open();
    s.tab(4);
    // The zoom is set before the tap, so the panel opens with it in force; size 4 must give 1.5,
    // as in the table above.
    platform::Camera::main(*s.play.game.scene())->orthographicSize = 4;
    s.tapEntry(4, "saw");
    ASSERT_NE(s.find(kPanel), nullptr);
    EXPECT_FLOAT_EQ(s.find(kPanel)->localScale().x, 1.5f);
}

}  // namespace
}  // namespace game::test
