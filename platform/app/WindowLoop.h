#pragma once
// Paces the game in a real window: frames on the real clock, at most 60 a second; 30 a second
// once the player has not touched the screen for a few seconds and 15 after ten; after those
// first quiet seconds looping clips (swaying grass, a bobbing sign) hold still, so an untouched
// picture settles; when nothing moves (no input and the same picture for a while) about 10 a
// second, sleeping in between;
// in the background or minimised no frames at all, only waiting for the window to come back.
// A frame's picture is presented only when it differs from the last one shown, or when the
// window lost what it showed (uncovered on a desktop).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/app/AppLoop.h"
#include "platform/app/WindowBackend.h"
#include "platform/render/DrawList.h"

namespace platform {

struct WindowLoopDef {
    std::int64_t frameMicros = 16667;         // the 60-a-second cap
    std::int64_t calmFrameMicros = 33333;     // frames while untouched but still animating
    std::int64_t calmAfterMicros = 3000000;   // time without input before the calm pace
    std::int64_t stillAfterMicros = 3000000;  // time without input before looping clips rest
    std::int64_t restFrameMicros = 66667;     // frames once left alone for longer
    std::int64_t restAfterMicros = 10000000;
    std::int64_t idleFrameMicros = 100000;  // frames while idle
    int quietFramesBeforeIdle = 15;         // frames without input or change before idling
    std::int64_t maxDtMicros = 250000;      // a stall (a debugger, a slow disk) is not game time
    int pausedWaitMs = 500;
    // Monotonic microseconds; the steady clock when empty.
    std::function<std::int64_t()> nowMicros;
};

class WindowLoop {
public:
    // Called before each frame (a script): may add input; Running keeps the loop at full pace,
    // Finished stops the calls and Stop ends the loop.
    enum class HookState { Running, Finished, Stop };
    using FrameHook = std::function<HookState(std::vector<InputEvent>& input)>;

    WindowLoop(AppLoop& loop, WindowBackend& window, WindowLoopDef def = {});

    // Runs until the window closes, the game quits or the hook says stop.
    void run(const FrameHook& beforeFrame = {});

    bool idle() const { return quietFrames_ >= def_.quietFramesBeforeIdle; }

private:
    std::int64_t now() const;
    // Collects events until the next frame is due (early when idle and something happens).
    void collectInput(std::int64_t dueMicros);
    void waitWhilePaused();

    AppLoop& loop_;
    WindowBackend& window_;
    WindowLoopDef def_;
    std::vector<InputEvent> input_;
    DrawList shown_, next_;
    bool shownValid_ = false;
    int quietFrames_ = 0;
    std::int64_t lastInputMicros_ = 0;
};

}  // namespace platform
