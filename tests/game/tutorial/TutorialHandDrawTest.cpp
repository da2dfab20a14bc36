// The tutorial's hands are drawn over the interface they point into.
#include <algorithm>
#include <map>

#include "TutorialFixture.h"
#include "game/core/TutorialSteps.h"
#include "platform/ui/RectTransform.h"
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

struct ScreenShape {
    int width, height;
};

class PlantingHand : public testing::TestWithParam<ScreenShape> {};

// Where the moving hand rests longest on screen, rounded to whole pixels: the two ends of its drag.
std::vector<platform::Vec2> restingPlaces(NewPlayer& p, const platform::GameObject& hand) {
    std::map<std::pair<int, int>, int> frames;
    for (int i = 0; i < 120; ++i) {  // a loop of the clip and more
        p.run("frames 1");
        const platform::Vec2 at = p.camera().worldToScreen({hand.position().x, hand.position().y});
        ++frames[{static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))}];
    }
    std::vector<std::pair<int, std::pair<int, int>>> byTime;
    for (const auto& [place, n] : frames) byTime.push_back({n, place});
    std::sort(byTime.rbegin(), byTime.rend());
    std::vector<platform::Vec2> places;
    for (std::size_t i = 0; i < 2 && i < byTime.size(); ++i)
        places.push_back(
            {static_cast<float>(byTime[i].second.first), static_cast<float>(byTime[i].second.second)});
    return places;
}

// It started below the plot whatever the screen, so on a wide screen it began on a locked seed.
TEST_P(PlantingHand, DragsFromTheFirstSeedCardOntoThePlotOnEveryScreenShape) {
    NewPlayer p;
    p.game.session().setScreenSize(GetParam().width, GetParam().height);
    p.restartAt(kStepPlant, 6, 2);
    p.run("wait 2\ntap \"name:Odat/Odat dat/Odat 2\"\nwait 1");
    ASSERT_NE(p.hand(), nullptr) << "no hand at the planting plot";
    const platform::GameObject* hand = p.hand()->find("Hand");
    ASSERT_NE(hand, nullptr);
    const platform::GameObject* cards =
        p.game.scene()->root().find("CropsCanvas/panelHatgiong/Bars/Bar0/Scroll/Content");
    ASSERT_TRUE(cards && cards->child(0)) << "no seed cards";
    const platform::RectF card = cards->child(0)->getComponent<platform::RectTransform>()->screenRect();
    const platform::GameObject* plot = p.plot(2) ? &p.plot(2)->gameObject() : nullptr;
    ASSERT_NE(plot, nullptr);
    const platform::Vec2 plotAt = p.camera().worldToScreen({plot->position().x, plot->position().y});

    const std::vector<platform::Vec2> ends = restingPlaces(p, *hand);
    ASSERT_EQ(ends.size(), 2u) << "the hand does not move";
    // The hand's picture sits at the same offset from the point it shows at both ends.
    const auto nearPlot = [&](platform::Vec2 v) { return std::hypot(v.x - plotAt.x, v.y - plotAt.y); };
    const platform::Vec2 end = nearPlot(ends[0]) < nearPlot(ends[1]) ? ends[0] : ends[1];
    const platform::Vec2 start = nearPlot(ends[0]) < nearPlot(ends[1]) ? ends[1] : ends[0];
    const platform::Vec2 fingerAtStart{start.x - end.x + plotAt.x, start.y - end.y + plotAt.y};
    EXPECT_TRUE(card.contains(fingerAtStart.x, fingerAtStart.y))
        << "the drag starts at " << fingerAtStart.x << "," << fingerAtStart.y << ", the first card is at "
        << card.x << "," << card.y << " " << card.w << "x" << card.h;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlantingHand,
                         testing::Values(ScreenShape{1280, 720}, ScreenShape{960, 720},
                                         ScreenShape{1680, 720}),
                         [](const testing::TestParamInfo<ScreenShape>& shape) {
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

}  // namespace
}  // namespace game::test
