#pragma once
// Raw input from a back end (SDL window or the headless script), in screen pixels.
#include <cstdint>
#include <variant>

namespace platform {

// One finger (or the mouse, as finger 0).
struct PointerInput {
    enum class Phase : std::uint8_t { Down, Move, Up } phase;
    int finger = 0;
    float x = 0, y = 0;
};

// Mouse wheel: positive zooms in.
struct WheelInput {
    float delta = 0;
    float x = 0, y = 0;
};

// The Android back key; Escape on the desktop.
struct BackKeyInput {
    bool down = true;
};

struct WindowInput {
    enum class Kind : std::uint8_t { FocusLost, FocusGained, Minimized, Restored, Resized, Quit } kind;
    int width = 0, height = 0;  // for Resized: the new drawable size
};

using InputEvent = std::variant<PointerInput, WheelInput, BackKeyInput, WindowInput>;

}  // namespace platform
