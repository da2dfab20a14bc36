// The pets tab: a pet is paid at once and shown at the pet's place; a pet bought before is chosen
// again for nothing; the pet house opens the shop on this tab once the tutorial is over.
#include "ShopFixture.h"

namespace game::test {
namespace {

bool active(const ShopGame& s, const std::string& selector) {
    const platform::GameObject* o = s.find(selector);
    return o && o->activeSelf();
}

TEST(ShopPets, BuyingAPetPaysForItAndShowsItAtThePetsPlace) {
    ShopGame s(6);
    s.open();
    s.tab(ShopController::kTabPets);
    s.tapEntry(1, "poodle");
    EXPECT_EQ(s.pets, (std::vector<PetCall>{{0, true}}));
    EXPECT_EQ(s.saved("coin"), 200);
    EXPECT_EQ(s.saved("gem"), 25);
    EXPECT_EQ(s.saved("pets0"), 1) << "bought";
    EXPECT_EQ(s.saved("pets"), 1) << "a pet is shown";
    EXPECT_EQ(s.saved("petsmap"), 0) << "this one";
    s.run("wait 0.7");
    EXPECT_FALSE(s.shopOpen());
}

TEST(ShopPets, ABoughtPetIsChosenAgainForNothing) {
    ShopGame s(10);
    s.play.game.prefs().setInt("pets0", 1);
    s.play.game.prefs().setInt("pets1", 1);
    s.play.game.prefs().setInt("pets", 1);
    s.play.game.prefs().setInt("petsmap", 0);
    s.open();
    s.tab(ShopController::kTabPets);
    // The pet shown has neither price nor choose mark; the other bought one can be chosen.
    EXPECT_FALSE(active(s, shopButton(1, "poodle") + "/Price"));
    EXPECT_FALSE(active(s, shopButton(1, "poodle") + "/Choose"));
    EXPECT_FALSE(active(s, shopButton(1, "dalmatian") + "/Price"));
    EXPECT_TRUE(active(s, shopButton(1, "dalmatian") + "/Choose"));
    EXPECT_TRUE(active(s, shopButton(1, "golden") + "/Lock")) << "level 15";
    s.tapEntry(1, "dalmatian");
    EXPECT_EQ(s.pets, (std::vector<PetCall>{{1, true}}));
    EXPECT_EQ(s.saved("petsmap"), 1);
    EXPECT_EQ(s.saved("coin"), 1000);
    EXPECT_EQ(s.saved("gem"), 30);
    s.run("wait 0.7");
    s.open();
    s.tab(ShopController::kTabPets);
    s.tapEntry(1, "dalmatian");
    EXPECT_EQ(s.pets.back(), (PetCall{1, false})) << "the one shown already keeps its production";
}

TEST(ShopPets, ThePetHouseOpensTheShopOnThePetsTab) {
    ShopGame s(6);
    s.run("tap name:Map/Houses/nhapets\nwait 0.3");
    EXPECT_TRUE(s.shopOpen());
    EXPECT_TRUE(Until::showPanel);
    EXPECT_EQ(s.shop().idTabOdl, ShopController::kTabPets);
    EXPECT_TRUE(active(s, kShop + "/Panel/List1"));
    EXPECT_FALSE(active(s, kShop + "/Panel/List0"));
}

}  // namespace
}  // namespace game::test
