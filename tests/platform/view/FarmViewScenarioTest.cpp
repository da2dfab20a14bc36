#include "platform/view/SceneRenderer.h"
#include "tests/platform/ui/UiFixture.h"
#include "tests/platform/view/DrawListText.h"
#include "tests/platform/view/FarmViewScenario.h"

using namespace platform;

namespace {

struct FarmViewScenarioTest : test::UiFixture {};

TEST_F(FarmViewScenarioTest, DrawsWhatIsOnScreenOnceAndTheSameEveryFrame) {
    engine.registerScene("Farm", [](Scene& s) {
        test::FarmViewScenario::build(s);
        return std::vector<std::string>{};
    });
    engine.loadScene("Farm");
    DrawList list;
    SceneRenderer::build(engine, list);
    int sprites = 0, interface = 0, clips = 0;
    for (const auto& c : list.commands) {
        if (auto* s = std::get_if<DrawSprite>(&c); s && s->sprite.starts_with("map/"))
            ++sprites;
        else if (std::holds_alternative<DrawClip>(c))
            ++clips;
        else
            ++interface;
    }
    // The view is 12.8 x 7.2 units: 45 columns and 25 rows of half-unit tiles reach into it.
    EXPECT_EQ(sprites, 45 * 25);
    EXPECT_EQ(clips, 2) << "into the list and out of it";
    // Panels, buttons and labels all show; the list shows its items within the viewport only.
    EXPECT_EQ(interface, 190 + 1 + 5 * 2);
    const auto first = test::describe(list);
    SceneRenderer::build(engine, list);
    EXPECT_EQ(test::describe(list), first);
}

}  // namespace
