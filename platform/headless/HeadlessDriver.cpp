/*
 * Steps the loop by a fixed frame length until the script leaves its running state or, without a
 * script, the session stops or a quit is requested.
 */
#include "platform/headless/HeadlessDriver.h"

#include "platform/app/AppLoop.h"
#include "platform/app/GameSession.h"
#include "platform/headless/ScriptRunner.h"

namespace platform {

int runHeadless(AppLoop& loop, const Script* script, ScreenshotWriter* screenshots, std::ostream& err) {
    std::vector<InputEvent> input;
    if (!script) {
        while (loop.session().running() && !loop.quitRequested())
            loop.frame(ScriptRunner::kFrameMicros, input);
        return 0;
    }
    ScriptRunner runner(*script, loop, screenshots);
    // beforeFrame must come before each frame, as it is handed the input that the frame then
    // receives.
    while (runner.beforeFrame(input) == ScriptRunner::State::Running)
        loop.frame(ScriptRunner::kFrameMicros, input);
    if (runner.state() == ScriptRunner::State::Failed) {
        err << runner.message() << "\n";
        return runner.exitCode();
    }
    return 0;
}

}  // namespace platform
