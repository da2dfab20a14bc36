// Every screen readable on every phone: each dialog and panel of the play scene and the menu, in
// both languages, on 4:3 to 21:9 screens at two resolutions, checked on the laid-out interface
// (texts measured with the real font), not by looking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/layout/RecordedSweep.h"

namespace game::test {
namespace {

// Fails on fewer than `leastStops` stops and on every problem found.
void expectNoProblems(const std::vector<RecordedStop>& stops, int leastStops) {
    EXPECT_GT(static_cast<int>(stops.size()), leastStops) << "the sweep missed screens";
    std::vector<std::string> problems;
    for (const RecordedStop& stop : stops)
        for (const std::string& p : stop.problems) problems.push_back(stop.at.label() + ": " + p);
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << all;
}

TEST(Layout, EveryScreenFitsEveryPhoneInBothLanguages) {
    ASSERT_EQ(recordedSweep().screensError, "");
    expectNoProblems(recordedSweep().screens, 2 * 8 * 20);
}

// Each moment of the tutorial where a hand or a pointer shows what to tap, checked as the screens
// above. The hand was drawn under the seed bar: world sprites came before the interface.
TEST(Layout, EveryTutorialMomentFitsEveryPhoneWithItsPointersOnTop) {
    ASSERT_EQ(recordedSweep().tutorialError, "");
    expectNoProblems(recordedSweep().tutorial, 2 * 8 * 15);
}

}  // namespace
}  // namespace game::test
