#pragma once
// One frame of the game, the same in the window and headless: the frame's raw input goes to
// the engine, the engine runs the frame, the save is committed when the frame wrote to it.
// Window events also change the app's state: a new size, the app going to the background
// (commit, sound paused, ads told) and back, and quitting.
#include <cstdint>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/render/DrawList.h"

namespace platform {

class GameSession;

class AppLoop {
public:
    explicit AppLoop(GameSession& session) : session_(session) {}

    // Runs one frame of `dtMicros` game time with `input` (which it empties).
    void frame(std::int64_t dtMicros, std::vector<InputEvent>& input);
    // What the current state shows, at the engine's screen size.
    void render(DrawList& out) const;

    // Reacts to a window event; frame() calls it for the window events it is given.
    void handleWindowEvent(const WindowInput& event);
    void enterBackground();
    void enterForeground();

    // In the background, or minimised: no frames should run.
    bool paused() const { return !focused_ || minimized_; }
    // The window was closed or the running game asked to quit; the save is committed.
    bool quitRequested() const;
    GameSession& session() const { return session_; }

private:
    void updateBackground(bool wasPaused);

    GameSession& session_;
    bool focused_ = true;
    bool minimized_ = false;
    bool windowClosed_ = false;
};

}  // namespace platform
