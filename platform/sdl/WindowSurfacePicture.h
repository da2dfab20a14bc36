#pragma once
// A window's first picture drawn by SDL's software renderer straight onto the window's own frame
// buffer: no GL context is needed yet, so it shows while the accelerated renderer is still being
// made. The software renderer is gone afterwards; the window takes another renderer.
#include <SDL.h>

#include <string_view>

#include "platform/sdl/PreparedPicture.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {

class WindowSurfacePicture {
public:
    // True for video drivers whose window surface is a frame buffer of the window's own (not a
    // texture of an accelerated renderer) and whose windows are as many pixels as units.
    static bool driverFits(std::string_view videoDriver);

    // Draws and presents `picture` if it was made for the window's size; false (nothing shown)
    // otherwise or when the window has no surface.
    static bool show(SDL_Window* window, const PreparedPicture& picture, const SdlRendererDef& def);
};

}  // namespace platform
