/*
 * Plays the screen sweep and the tutorial sweep through one kind of visitor, which stores the
 * problems found at a stop, and keeps the result for the rest of the program.
 */
#include "tests/game/layout/RecordedSweep.h"

#include <algorithm>

#include "platform/view/SceneRenderer.h"
#include "tests/game/layout/LayoutProbe.h"

namespace game::test {
namespace {

bool smallerSize(const SweepStop& at) {
    const std::vector<PhoneScreen>& small = phoneScreens(false);
    return std::any_of(small.begin(), small.end(),
                       [&](const PhoneScreen& s) { return s.width == at.width && s.height == at.height; });
}

SweepVisitor recordInto(std::vector<RecordedStop>& stops) {
    // Holds the list by reference, so the list must outlive the sweep that calls this.
    return [&stops](const SweepStop& at, platform::HeadlessGame& game) {
        RecordedStop& stop = stops.emplace_back();
        stop.at = at;
        stop.problems = layoutProblems(game.engine());
        // The frame stays empty at the larger sizes.
        if (smallerSize(at)) platform::SceneRenderer::build(game.engine(), stop.frame.emplace());
    };
}

RecordedSweep record() {
    RecordedSweep r;
    const std::vector<std::string> languages = {"en", "vi"};
    r.screensError = sweepScreens(languages, phoneScreens(true), recordInto(r.screens));
    r.tutorialError = sweepTutorial(languages, phoneScreens(true), recordInto(r.tutorial));
    return r;
}

}  // namespace

const RecordedSweep& recordedSweep() {
    // Built on the first call; later calls return the same object without playing again.
    static const RecordedSweep sweep = record();
    return sweep;
}

}  // namespace game::test
