#pragma once
// The window's first picture, held while the game's start (the content check, the save) finishes
// on another thread: presented at once and again whenever the desktop loses it. The window's own
// events (closing, focus, size) are kept for the game; touches made before the game runs are
// dropped, as nothing on screen could take them.
#include <functional>
#include <vector>

#include "platform/app/WindowBackend.h"
#include "platform/input/InputEvent.h"
#include "platform/render/DrawList.h"

namespace platform {

// Presents `picture` (none: nothing is shown) and returns the window events that came by the time
// `ready` says the start has finished; polls the window every `pollMs` in between.
std::vector<WindowInput> holdFirstPicture(WindowBackend& window, const DrawList* picture,
                                          const std::function<bool()>& ready, int pollMs = 5);

}  // namespace platform
