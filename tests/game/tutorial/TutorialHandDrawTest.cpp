// The tutorial's hands are drawn over the interface they point into.
#include <algorithm>

#include "TutorialFixture.h"
#include "game/core/TutorialSteps.h"
#include "platform/view/SceneRenderer.h"
#include "tests/platform/view/DrawListText.h"

namespace game::test {
namespace {

// Position of the first and the last command of the frame showing `sprite`; -1 when none does.
std::pair<long, long> spanOf(const std::vector<std::string>& frame, const std::string& sprite) {
    const auto first = std::find(frame.begin(), frame.end(), "sprite " + sprite);
    if (first == frame.end()) return {-1, -1};
    const auto last = std::find(frame.rbegin(), frame.rend(), "sprite " + sprite);
    return {first - frame.begin(), frame.rend() - last - 1};
}

// Was drawn under the seed bar's dimming and its buttons, as world sprites come before the
// interface.
TEST(TutorialHands, ThePlantingHandIsDrawnAboveTheSeedBarItPointsInto) {
    NewPlayer p;
    p.restartAt(kStepPlant, 6, 2);
    p.run("wait 2\ntap \"name:Odat/Odat dat/Odat 2\"\nwait 0.8");
    ASSERT_NE(p.hand(), nullptr) << "no hand at the planting plot";
    ASSERT_TRUE(p.gm().panelHatgiong && p.gm().panelHatgiong->activeInHierarchy()) << "the seed bar is shut";
    platform::DrawList list;
    platform::SceneRenderer::build(p.game.engine(), list);
    const std::vector<std::string> frame = platform::test::describe(list);
    const auto seedButtons = spanOf(frame, "ui/tile");  // the backs of the seed buttons
    const auto hand = spanOf(frame, "characters/hand");
    ASSERT_GE(seedButtons.first, 0) << "no seed buttons drawn";
    ASSERT_GE(hand.first, 0) << "no hand drawn";
    EXPECT_GT(hand.first, seedButtons.second) << "the hand is drawn under the seed bar";
}

}  // namespace
}  // namespace game::test
