/*
 * Keeps one offscreen surface with a software renderer on it, and draws lists into it for saving
 * or for reading single pixels. The target is made by the first render and reused until a list of
 * another size arrives. Saving and pixel reads work on whatever the surface last received, so a
 * render has to come first.
 */
#include "platform/sdl/PngWriter.h"

#include <utility>

#include "platform/sdl/PngFile.h"

namespace platform {

PngWriter::PngWriter(SdlRendererDef def) : def_(std::move(def)) {}

bool PngWriter::makeTarget(int width, int height) {
    // Released from the top down: the back end draws through the SDL renderer, which in turn draws
    // into the surface.
    renderer_.reset();
    sdlRenderer_.reset();
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface_) sdlRenderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!sdlRenderer_) {
        error_ = "cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                 " picture: " + SDL_GetError();
        // Without a surface the next render tries again, and `save` reports that there is nothing
        // to save.
        surface_.reset();
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_.get(), def_);
    return true;
}

bool PngWriter::render(const DrawList& list) {
    if (list.width <= 0 || list.height <= 0) {
        error_ =
            "cannot draw a list of size " + std::to_string(list.width) + "x" + std::to_string(list.height);
        return false;
    }
    if ((!surface_ || surface_->w != list.width || surface_->h != list.height) &&
        !makeTarget(list.width, list.height))
        return false;
    renderer_->draw(list);
    // SDL may batch draw commands; without the flush the surface's pixels could be read before
    // they are drawn.
    SDL_RenderFlush(sdlRenderer_.get());
    return true;
}

bool PngWriter::save(const std::string& path) {
    if (!surface_) {
        error_ = path + ": nothing was rendered to save";
        return false;
    }
    // The target is RGBA32: bytes R G B A in memory, as PNG stores them.
    const RgbaPicture picture{static_cast<const std::uint8_t*>(surface_->pixels), surface_->w, surface_->h,
                              surface_->pitch};
    return writePng(path, picture, error_);
}

Color PngWriter::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // A row is `pitch` bytes long, which may be more than width * 4. The pixel is copied out as a
    // whole value because SDL_GetRGBA takes it in that form.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value;
    SDL_memcpy(&value, row + x * 4, sizeof value);
    Color c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace platform
