/*
 * Drives a running session one frame at a time and turns window events into app state. frame()
 * handles the window events, then queues the input, runs the engine and commits; render() fills a
 * draw list from the same engine. The focus and minimised flags together decide paused(), and
 * updateBackground() acts when that result changes.
 */
#include "platform/app/AppLoop.h"

#include <variant>

#include "platform/app/GameSession.h"
#include "platform/view/SceneRenderer.h"

namespace platform {

void AppLoop::frame(std::int64_t dtMicros, std::vector<InputEvent>& input) {
    if (!session_.running()) return;
    // Handled before the engine runs, so a new size already holds for this frame.
    for (const InputEvent& e : input)
        if (const auto* w = std::get_if<WindowInput>(&e)) handleWindowEvent(*w);
    Engine& engine = session_.engine();
    auto& pending = engine.pendingInput();
    pending.insert(pending.end(), input.begin(), input.end());
    input.clear();
    session_.beforeFrame();
    engine.frame(dtMicros);
    session_.commit();
}

bool AppLoop::quitRequested() const {
    return windowClosed_ || (session_.running() && session_.engine().quitRequested());
}

void AppLoop::render(DrawList& out) const {
    // Cleared before the check, so a stopped session does not leave the last frame's commands
    // behind.
    out.commands.clear();
    if (!session_.running()) return;
    Engine& engine = session_.engine();
    out.width = engine.screenWidth();
    out.height = engine.screenHeight();
    SceneRenderer::build(engine, out);
}

void AppLoop::handleWindowEvent(const WindowInput& event) {
    // Taken before the flags change: FocusLost followed by Minimized then pauses the sound and
    // tells the ads once, not twice.
    const bool wasPaused = paused();
    switch (event.kind) {
        case WindowInput::Kind::FocusLost:
            focused_ = false;
            break;
        case WindowInput::Kind::FocusGained:
            focused_ = true;
            break;
        case WindowInput::Kind::Minimized:
            minimized_ = true;
            break;
        case WindowInput::Kind::Restored:
            minimized_ = false;
            break;
        case WindowInput::Kind::Resized:
            // A size of zero is ignored and the last usable one stays.
            if (event.width > 0 && event.height > 0) session_.setScreenSize(event.width, event.height);
            break;
        case WindowInput::Kind::Quit:
            windowClosed_ = true;
            session_.commit();
            break;
    }
    updateBackground(wasPaused);
}

void AppLoop::updateBackground(bool wasPaused) {
    if (paused() == wasPaused || !session_.running()) return;
    if (paused()) {
        session_.commitAndCheckpoint();
        if (auto* audio = session_.engine().audio()) audio->pauseAll(true);
        session_.ads().appStateChanged(AppState::Background);
    } else {
        if (auto* audio = session_.engine().audio()) audio->pauseAll(false);
        session_.ads().appStateChanged(AppState::Foreground);
    }
}

void AppLoop::enterBackground() {
    const bool was = paused();
    focused_ = false;
    updateBackground(was);
}

void AppLoop::enterForeground() {
    const bool was = paused();
    focused_ = true;
    // Both flags are cleared, since either one alone keeps paused() true.
    minimized_ = false;
    updateBackground(was);
}

}  // namespace platform
