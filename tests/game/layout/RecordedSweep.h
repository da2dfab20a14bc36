#pragma once
// The layout sweep, the play scene's screens, the menu's and the tutorial's moments, on every phone
// in both languages, played once per test program: what the layout check found at each stop, and
// the frame at the smaller size of each phone shape for the contact sheet. Playing it is most of
// the layout tests' time; the check and the pictures read the same sweep.
#include <optional>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "tests/game/layout/ScreenSweep.h"

namespace game::test {

struct RecordedStop {
    SweepStop at;
    std::vector<std::string> problems;        // layoutProblems at this stop
    std::optional<platform::DrawList> frame;  // at the smaller size of each shape only
};

struct RecordedSweep {
    std::string screensError, tutorialError;  // start-up errors, if any
    std::vector<RecordedStop> screens, tutorial;
};

const RecordedSweep& recordedSweep();

}  // namespace game::test
