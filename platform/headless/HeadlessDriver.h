#pragma once
// Runs a session without a window, on a virtual clock at exactly 60 frames a second, as fast
// as the machine allows: the script to its end, or, without one, until the game quits.
#include <ostream>

namespace platform {

class AppLoop;
class ScreenshotWriter;
struct Script;

// The program's exit code: 0 done, 1 a failed step, 2 a bad script. Failures go to `err`.
int runHeadless(AppLoop& loop, const Script* script, ScreenshotWriter* screenshots, std::ostream& err);

}  // namespace platform
