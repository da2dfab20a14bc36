#pragma once
// Turns SDL events into the game's InputEvents, in drawable pixels: the mouse is finger 0,
// touch fingers are numbered from 1 while they are down, Escape and the Android back key are
// the back key, and the wheel zooms in when turned away from the user.
#include <SDL.h>

#include <utility>
#include <vector>

#include "platform/input/InputEvent.h"

namespace platform {

class SdlEventTranslator {
public:
    // Window sizes convert mouse positions (window units) and touches (0..1) to drawable pixels.
    void setSizes(int windowW, int windowH, int drawableW, int drawableH);
    // Appends what `event` means to the game; events it has no use for add nothing.
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    int fingerNumber(SDL_FingerID id);
    void releaseFinger(SDL_FingerID id);
    void translateWindow(const SDL_WindowEvent& event, std::vector<InputEvent>& out) const;

    float scaleX_ = 1, scaleY_ = 1;
    int drawableW_ = 0, drawableH_ = 0;
    std::vector<std::pair<SDL_FingerID, int>> fingers_;  // touches down and their numbers
};

}  // namespace platform
