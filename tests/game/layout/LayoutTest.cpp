// Every screen readable on every phone: each dialog and panel of the play scene and the menu, in
// both languages, on 4:3 to 21:9 screens at two resolutions, checked on the laid-out interface
// (texts measured with the real font), not by looking.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/layout/LayoutProbe.h"
#include "tests/game/layout/ScreenSweep.h"

namespace game::test {
namespace {

using Sweep = std::function<std::string(const SweepVisitor&)>;
using Check = std::vector<std::string> (*)(platform::Engine&);

// Runs `sweep` with `check` at each stop; fails on a start-up error, on fewer than `leastStops`
// stops, and on every problem found.
void expectNoProblems(const Sweep& sweep, Check check, int leastStops) {
    std::vector<std::string> problems;
    int stops = 0;
    const std::string error = sweep([&](const SweepStop& at, platform::HeadlessGame& game) {
        ++stops;
        for (const std::string& p : check(game.engine())) problems.push_back(at.label() + ": " + p);
    });
    ASSERT_EQ(error, "");
    EXPECT_GT(stops, leastStops) << "the sweep missed screens";
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << all;
}

TEST(Layout, EveryScreenFitsEveryPhoneInBothLanguages) {
    expectNoProblems(
        [](const SweepVisitor& v) {
            return sweepScreens({"en", "vi"}, phoneScreens(true), v);
        },
        layoutProblems, 2 * 8 * 20);
}

// Each moment of the tutorial where a hand or a pointer shows what to tap, checked as the screens
// above. The hand was drawn under the seed bar: world sprites came before the interface.
TEST(Layout, EveryTutorialMomentFitsEveryPhoneWithItsPointersOnTop) {
    expectNoProblems(
        [](const SweepVisitor& v) {
            return sweepTutorial({"en", "vi"}, phoneScreens(true), v);
        },
        layoutProblems, 2 * 8 * 15);
}

}  // namespace
}  // namespace game::test
