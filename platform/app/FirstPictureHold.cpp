/*
 * Shows one picture and polls the window until ready() says yes, keeping only the window events.
 */
#include "platform/app/FirstPictureHold.h"

#include <variant>

namespace platform {

std::vector<WindowInput> holdFirstPicture(WindowBackend& window, const DrawList* picture,
                                          const std::function<bool()>& ready, int pollMs) {
    if (picture) window.present(*picture);
    std::vector<WindowInput> kept;
    std::vector<InputEvent> input;
    // If ready() is true at once, the window is not polled and the result is empty.
    while (!ready()) {
        window.pollEvents(input, pollMs);
        for (const InputEvent& e : input)
            if (const auto* w = std::get_if<WindowInput>(&e)) kept.push_back(*w);
        input.clear();
        if (window.takeLostPicture() && picture) window.present(*picture);
    }
    return kept;
}

}  // namespace platform
