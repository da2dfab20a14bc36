/*
 * Runs the frame loop: a pass picks its pace from the time since the last input, gathers events
 * until the frame is due, lets the hook add to them, steps the game and presents the new draw list
 * if it differs from the shown one. The quiet frame count links the passes, since the end of one
 * updates it and the next takes its pace and early wake from it. While paused, the loop only waits
 * on window events.
 */
#include "platform/app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <variant>

#include "platform/app/DrawListCompare.h"
#include "platform/app/GameSession.h"

namespace platform {

WindowLoop::WindowLoop(AppLoop& loop, WindowBackend& window, WindowLoopDef def)
    : loop_(loop), window_(window), def_(std::move(def)) {}

std::int64_t WindowLoop::now() const {
    if (def_.nowMicros) return def_.nowMicros();
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void WindowLoop::collectInput(std::int64_t dueMicros) {
    for (;;) {
        const std::int64_t remaining = dueMicros - now();
        if (remaining <= 0) {
            // A late frame still polls once, without sleeping.
            window_.pollEvents(input_, 0);
            return;
        }
        const std::size_t before = input_.size();
        // Rounds up to whole milliseconds: 400 microseconds left waits 1 ms, where rounding down
        // would give 0 and spin until due.
        window_.pollEvents(input_, static_cast<int>((remaining + 999) / 1000));
        // Something happened while idle: answer it now rather than at the slow pace.
        if (idle() && input_.size() > before) return;
    }
}

void WindowLoop::waitWhilePaused() {
    while (loop_.paused() && !loop_.quitRequested()) {
        input_.clear();
        window_.pollEvents(input_, def_.pausedWaitMs);
        for (const InputEvent& e : input_)
            if (const auto* w = std::get_if<WindowInput>(&e)) loop_.handleWindowEvent(*w);
    }
    input_.clear();  // touches made while away do not count
}

void WindowLoop::run(const FrameHook& beforeFrame) {
    GameSession& session = loop_.session();
    session.setScreenSize(window_.drawableWidth(), window_.drawableHeight());
    bool hookRunning = static_cast<bool>(beforeFrame);
    std::int64_t last = now();
    lastInputMicros_ = last;
    while (session.running() && !loop_.quitRequested()) {
        if (loop_.paused()) {
            waitWhilePaused();
            // Restarts the time base so the time away does not enter the next dt.
            last = now();
            continue;
        }
        const std::int64_t untouched = last - lastInputMicros_;
        // The longer limit is tested first: with the defaults, 12 s untouched also passes the 3 s
        // test but must get the slower rest pace.
        const std::int64_t pace = idle()                              ? def_.idleFrameMicros
                                  : untouched >= def_.restAfterMicros ? def_.restFrameMicros
                                  : untouched >= def_.calmAfterMicros ? def_.calmFrameMicros
                                                                      : def_.frameMicros;
        collectInput(shownValid_ ? last + pace : last);  // the first picture is not kept waiting
        const std::int64_t t = now();
        // With the default cap a 2 s stall advances the game by 0.25 s; last still moves to t, so
        // the remainder is dropped, not caught up.
        const std::int64_t dt = std::clamp<std::int64_t>(t - last, 0, def_.maxDtMicros);
        last = t;
        bool active = !input_.empty();
        if (active) lastInputMicros_ = t;
        if (hookRunning) {
            switch (beforeFrame(input_)) {
                case HookState::Running:
                    active = true;
                    break;
                case HookState::Finished:
                    hookRunning = false;
                    break;
                case HookState::Stop:
                    return;
            }
        }
        session.engine().setLoopsResting(!active && t - lastInputMicros_ >= def_.stillAfterMicros);
        loop_.frame(dt, input_);
        if (loop_.quitRequested() || !session.running()) return;
        loop_.render(next_);
        const bool changed = !shownValid_ || !sameDrawList(next_, shown_);
        if (changed || window_.takeLostPicture()) {
            window_.present(next_);
            // Makes the presented list the reference for the next comparison without copying it.
            std::swap(shown_, next_);
            shownValid_ = true;
        }
        quietFrames_ = active || changed ? 0 : quietFrames_ + 1;
    }
}

}  // namespace platform
