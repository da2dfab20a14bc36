// Renders the shop's tabs, a lock, the pets' marks and the item tab's buy panel in both languages
// to PNG files in the build folder, so they can be looked at; the test checks each was written.
#include <filesystem>

#include "ShopFixture.h"
#include "tests/ScreenshotPath.h"

namespace game::test {
namespace {

std::string shot(const std::string& name) { return ::test::screenshotPath("shop_" + name + ".png"); }

TEST(ShopScreenshots, EveryTabInBothLanguages) {
    for (const std::string language : {"en", "vi"}) {
        ShopGame s(6, 1000, 30, 10, language);
        s.play.game.prefs().setInt("pets0", 1);
        s.open();
        const std::string names[] = {"buildings", "pets", "decorations", "fences_roads", "items"};
        for (int tab = 0; tab < 5; ++tab) {
            s.tab(tab);
            s.run("wait 0.3\nscreenshot " + shot(names[tab] + "_" + language));
        }
        s.tapEntry(4, "growth_pill");
        s.run("screenshot " + shot("buy_item_" + language));
        for (const std::string& n : names)
            EXPECT_TRUE(std::filesystem::exists(shot(n + "_" + language))) << n;
        EXPECT_TRUE(std::filesystem::exists(shot("buy_item_" + language)));
    }
}

}  // namespace
}  // namespace game::test
