// The shop's lists: each button locked until its unlock level (a built building's next copy until
// its stored level), the buttons in unlock-level order, and one list shown per tab.
#include "ShopFixture.h"
#include "game/shop/UnlockItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

// Opens the shop at chosen levels and reads its lists from the scene: which buttons are locked, in
// what order they stand and which list is visible. Saved values that influence a lock are written
// before the shop is opened, and the scene is read afterwards. This helper returns the children in
// hierarchy order and gives an empty list for a null object, so a wrong path shows up as a plain
// mismatch.
std::vector<std::string> childNames(const platform::GameObject* o) {
    std::vector<std::string> out;
    for (int i = 0; o && i < o->childCount(); ++i) out.push_back(o->child(i)->name());
    return out;
}

// A copy of what one button shows, so it can still be checked after the shop has changed or
// closed.
struct LockSeen {
    bool locked, buttonWorks, priceShown;
    std::string text;
};

// A button that is missing or has no UnlockItem reads as all false with an empty text. That looks
// like "not locked", and buttonWorks and priceShown are what tell it from a button that is really
// open.
LockSeen lockOf(const ShopGame& s, int tab, const std::string& obj) {
    const platform::GameObject* b = s.find(shopButton(tab, obj));
    const UnlockItem* lock = b ? b->getComponent<UnlockItem>() : nullptr;
    if (!lock) return {};
    const platform::GameObject* shown = lock->objLock.get();
    // The lock's text is expected on its first child, so the lock object must have at least one.
    const auto* text = shown ? shown->child(0)->getComponent<platform::Text>() : nullptr;
    const platform::GameObject* price = lock->coin.get();
    return {shown && shown->activeSelf(), b->getComponent<platform::Button>()->interactable,
            price && price->activeSelf(), text ? text->text : ""};
}

TEST(ShopLocks, AButtonWaitsForItsUnlockLevel) {
    // Level 4 lies right at the edge: the pigsty needs 5 and stays locked, the bakehouse needs 4
    // and is open.
    ShopGame s(4);
    s.open();
    const LockSeen pigsty = lockOf(s, 0, "pigsty");
    EXPECT_TRUE(pigsty.locked);
    EXPECT_FALSE(pigsty.buttonWorks);
    EXPECT_FALSE(pigsty.priceShown);
    EXPECT_EQ(pigsty.text, "Unlock Level 5");
    const LockSeen bakehouse = lockOf(s, 0, "bakehouse");
    EXPECT_FALSE(bakehouse.locked) << "level 4 reaches it exactly";
    EXPECT_TRUE(bakehouse.buttonWorks);
    EXPECT_TRUE(bakehouse.priceShown);
    s.tab(4);
    EXPECT_FALSE(lockOf(s, 4, "saw").locked) << "the item layout";
}

TEST(ShopLocks, ASecondCopyOfABuiltPenWaitsForItsStoredLevel) {
    ShopGame s(9);
    // The coop (entry 9) stands on the farm; its next copy comes at level 10.
    s.play.game.prefs().setInt("buildingchuong9", 1);
    // The stored level, 10, is one above the player's 9, so the lock must come from this value and
    // show it in its text.
    s.play.game.prefs().setInt("chuong9", 10);
    s.open();
    const LockSeen coop = lockOf(s, 0, "chicken_coop");
    EXPECT_TRUE(coop.locked);
    EXPECT_FALSE(coop.buttonWorks);
    EXPECT_EQ(coop.text, "Unlock Level 10");
    // A tap on a locked button must not start placing a building.
    s.tapEntry(0, "chicken_coop");
    EXPECT_TRUE(s.placing.empty());
    s.run("tap " + kShop + "/Panel/Close\nwait 0.7");
    // Reaching the stored level exactly is enough. The level is raised while the shop is closed,
    // and the lock is read after the next opening.
    s.play.prefs().setLevel(10);
    s.open();
    EXPECT_FALSE(lockOf(s, 0, "chicken_coop").locked);
}

TEST(ShopLocks, TheLockTextIsVietnameseOnAVietnameseDevice) {
    ShopGame s(4, 1000, 30, 10, "vi");
    s.open();
    EXPECT_EQ(lockOf(s, 0, "pigsty").text, "Mở khóa cấp 5");
}

TEST(ShopLists, ButtonsStandInUnlockLevelOrderEqualLevelsKeepingTheListOrder) {
    // At level 1 nearly everything is still locked, which shows that the order follows the unlock
    // levels and not what can be bought now.
    ShopGame s(1);
    // The coop's next copy waits for level 10: it moves behind the dairy house (9).
    s.play.game.prefs().setInt("buildingchuong9", 1);
    s.play.game.prefs().setInt("chuong9", 10);
    s.open();
    const platform::GameObject* buildings = s.find(kShop + "/Panel/List0/Scroll/Content");
    // The mill and the well both open at 7: the mill comes first in the shop list.
    EXPECT_EQ(childNames(buildings),
              (std::vector<std::string>{"feed_mill", "bakehouse", "pigsty", "mill", "well", "cowhouse",
                                        "dairy_house", "chicken_coop", "cooking_house", "sheephouse",
                                        "tailor_house", "beverage_house", "brown_henhouse", "bbq_house",
                                        "craft_house", "goat_barn", "cow_brown_barn"}));
    // The names above prove only the order in the hierarchy; this loop checks the positions on
    // screen. Starting from -1 lets the first button stand at 0, and equal positions fail because
    // each must be strictly greater.
    float lastX = -1;
    for (int i = 0; i < buildings->childCount(); ++i) {
        const float x = buildings->child(i)->getComponent<platform::RectTransform>()->anchoredPosition.x;
        EXPECT_GT(x, lastX) << "rank " << i << " stands right of the one before";
        lastX = x;
    }
    s.tab(3);
    EXPECT_EQ(
        childNames(s.find(kShop + "/Panel/List3/Scroll/Content")),
        (std::vector<std::string>{"wood", "stone_path", "picket", "bamboo", "brick_path", "stone", "iron"}))
        << "fences and roads share the tab";
}

TEST(ShopTabs, ATabShowsItsOwnListOnly) {
    ShopGame s(4);
    s.open();
    // Each step goes to a different tab, forwards as well as backwards, and after each one all
    // five lists and tab pictures are checked, so a list left showing from the step before is
    // noticed.
    for (int id : {2, 4, 1, 0, 3}) {
        s.tab(id);
        for (int t = 0; t < 5; ++t) {
            const std::string tab = std::to_string(t);
            EXPECT_EQ(s.find(kShop + "/Panel/List" + tab)->activeSelf(), t == id) << id << ": list " << tab;
            EXPECT_EQ(s.find(kShop + "/Panel/Tabs/Tab" + tab)->getComponent<platform::Image>()->sprite,
                      t == id ? "ui/tab_on" : "ui/tab_off")
                << id << ": tab " << tab;
        }
        EXPECT_EQ(s.shop().idTabOdl, id);
    }
}

}  // namespace
}  // namespace game::test
