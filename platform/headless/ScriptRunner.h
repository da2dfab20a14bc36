#pragma once
// Runs a parsed script against a running session, one frame at a time: before each frame the
// loop asks it for that frame's input. Commands that need no frames (expectations, dumps, clock,
// restart) run at once; the others spread their input over the frames they need.
//
// A failed expectation, or a command that cannot act (nothing matches its selector, a file
// cannot be written), stops the script with exit code 1 and a message naming the script line,
// what was expected and what was found.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/InputTimeline.h"
#include "platform/headless/ScreenshotWriter.h"
#include "platform/headless/Script.h"
#include "platform/input/InputEvent.h"

namespace platform {

class AppLoop;
class Engine;

class ScriptRunner {
public:
    enum class State { Running, Finished, Failed };

    // The headless frame: exactly 60 a second.
    static constexpr std::int64_t kFrameMicros = 16667;

    ScriptRunner(Script script, AppLoop& loop, ScreenshotWriter* screenshots);

    // Runs commands up to one that needs frames and adds that frame's input; Running means
    // "run the frame, then ask again".
    State beforeFrame(std::vector<InputEvent>& input);

    State state() const { return state_; }
    int exitCode() const { return exitCode_; }
    const std::string& message() const { return message_; }  // why it failed

private:
    struct Activity {
        InputTimeline timeline;
        std::size_t next = 0;
        int framesRun = 0;
        std::int64_t startMicros = -1;
    };

    void execute(const ScriptCommand& c);
    void startTimeline(InputTimeline timeline);
    bool pointerTarget(const ScriptCommand& c, const Selector& s, Vec2& at);
    void expect(const ScriptCommand& c, bool ok, const std::string& expected, const std::string& found);
    void fail(const ScriptCommand& c, int exitCode, const std::string& why);
    void writeJson(const ScriptCommand& c, const std::string& text);
    bool handleQuit();
    Engine& engine() const;

    Script script_;
    AppLoop& loop_;
    ScreenshotWriter* screenshots_;
    std::size_t pc_ = 0;
    std::optional<Activity> activity_;
    State state_ = State::Running;
    int exitCode_ = 0;
    std::string message_;
    bool pointerDown_ = false;
    Vec2 pointer_;
};

}  // namespace platform
