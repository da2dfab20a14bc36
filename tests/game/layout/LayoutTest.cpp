// Every screen readable on every phone: each dialog and panel of the play scene and the menu, in
// both languages, on 4:3 to 21:9 screens at two resolutions, checked on the laid-out interface
// (texts measured with the real font), not by looking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/layout/LayoutProbe.h"
#include "tests/game/layout/ScreenSweep.h"

namespace game::test {
namespace {

TEST(Layout, EveryScreenFitsEveryPhoneInBothLanguages) {
    std::vector<std::string> problems;
    int stops = 0;
    const std::string error = sweepScreens({"en", "vi"}, phoneScreens(true),
                                           [&](const SweepStop& at, platform::HeadlessGame& game) {
                                               ++stops;
                                               for (const std::string& p : layoutProblems(game.engine()))
                                                   problems.push_back(at.label() + ": " + p);
                                           });
    ASSERT_EQ(error, "");
    EXPECT_GT(stops, 2 * 8 * 20) << "the sweep missed screens";
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << all;
}

// The hand was drawn under the seed bar: world sprites came before the interface.
TEST(Layout, TutorialHandsAndPointersShowWholeAboveTheInterfaceOnEveryPhone) {
    std::vector<std::string> problems;
    int stops = 0;
    const std::string error = sweepTutorial({"en", "vi"}, phoneScreens(true),
                                            [&](const SweepStop& at, platform::HeadlessGame& game) {
                                                ++stops;
                                                for (const std::string& p : pointerProblems(game.engine()))
                                                    problems.push_back(at.label() + ": " + p);
                                            });
    ASSERT_EQ(error, "");
    EXPECT_GT(stops, 2 * 8 * 15) << "the sweep missed moments of the tutorial";
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << all;
}

}  // namespace
}  // namespace game::test
