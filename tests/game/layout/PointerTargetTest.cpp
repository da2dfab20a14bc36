// What a player sees as the target takes the tap.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/crops/MouseDownOdatkhoa.h"
#include "platform/scene/Scene.h"
#include "platform/view/SpriteRenderer.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

// The guide says "click on the sign": the top of the sign, its board, once reached nothing.
TEST(PointerTargets, TheTopOfALockedPlotsSignTakesTheTap) {
    PlayGame play{Profile::AfterTutorial};
    platform::GameObject* sign = nullptr;
    for (MouseDownOdatkhoa* plot : play.game.scene()->root().getComponentsInChildren<MouseDownOdatkhoa>())
        if (plot->onSale() && plot->gameObject().child(0)) sign = plot->gameObject().child(0);
    ASSERT_TRUE(sign && sign->activeInHierarchy());
    const auto* picture = sign->getComponent<platform::SpriteRenderer>();
    ASSERT_TRUE(picture);
    const platform::Vec3 at = sign->position();
    const float boardY = at.y + picture->size.y * 0.4f;
    ASSERT_TRUE(play.game.run("tap " + std::to_string(at.x) + "," + std::to_string(boardY) + "\nwait 0.3"));
    const std::vector<std::string> shown = shownFloatingTexts(*play.game.scene());
    const bool answered = std::any_of(shown.begin(), shown.end(),
                                      [](const std::string& t) { return t.starts_with("Unlock level "); });
    EXPECT_TRUE(answered) << "the tap on the sign reached nothing";
}

}  // namespace
}  // namespace game::test
