/*
 * Draws a prepared picture through a short-lived software renderer on the window; driverFits tests
 * the driver name and show does the drawing, but show does not call driverFits itself.
 */
#include "platform/sdl/WindowSurfacePicture.h"

#include "platform/sdl/SdlHandles.h"

namespace platform {

bool WindowSurfacePicture::driverFits(std::string_view videoDriver) {
    return videoDriver == "x11" || videoDriver == "dummy" || videoDriver == "offscreen";
}

bool WindowSurfacePicture::show(SDL_Window* window, const PreparedPicture& picture,
                                const SdlRendererDef& def) {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    // An 800x600 list is turned down for an 801x600 window before any renderer is made.
    if (picture.list.commands.empty() || picture.list.width != width || picture.list.height != height)
        return false;
    RendererPtr software(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!software) {
        SDL_Log("first picture not drawn early: %s", SDL_GetError());
        return false;
    }
    {
        // The inner scope ends this wrapper while the SDL renderer it was built on still exists.
        SdlRenderer renderer(software.get(), def);
        renderer.adoptSprites(picture.art);
        renderer.draw(picture.list);
        SDL_RenderPresent(software.get());
    }
    // The renderer goes first, because it draws into the surface destroyed next.
    software.reset();
#if SDL_VERSION_ATLEAST(2, 28, 0)
    SDL_DestroyWindowSurface(window);  // from 2.28 a window with a surface takes no renderer
#endif
    return true;
}

}  // namespace platform
