#pragma once
// What the window loop needs from a real window (SdlWindow in the program, a fake in tests).
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/render/DrawList.h"

namespace platform {

class WindowBackend {
public:
    virtual ~WindowBackend() = default;
    // Appends the waiting input; with waitMs > 0 first sleeps until an event comes or waitMs pass.
    virtual void pollEvents(std::vector<InputEvent>& out, int waitMs) = 0;
    virtual void present(const DrawList& list) = 0;
    // True once after the window lost the picture it showed (uncovered, redrawn by the desktop):
    // the same picture must be presented again.
    virtual bool takeLostPicture() { return false; }
    virtual int drawableWidth() const = 0;
    virtual int drawableHeight() const = 0;
};

}  // namespace platform
