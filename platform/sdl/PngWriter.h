#pragma once
// Draws DrawLists into an offscreen RGBA picture with SDL's software renderer (no window, no
// display needed) and saves it as PNG: the screenshots of headless runs. Tests read its pixels.
#include <memory>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {

class PngWriter {
public:
    explicit PngWriter(SdlRendererDef def);
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // Draws the list at its own width and height; false (see error()) when no picture of that
    // size can be made. The caches live on while the size stays the same.
    bool render(const DrawList& list);
    // Saves the last picture; false (see error()) when nothing was rendered or the file cannot be written.
    bool save(const std::string& path);
    bool write(const DrawList& list, const std::string& path) { return render(list) && save(path); }
    const std::string& error() const { return error_; }

    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // The colour at a pixel of the last picture; transparent black outside it.
    Color pixel(int x, int y) const;
    // The back end of the current picture size, for looking at its caches; null before render().
    SdlRenderer* renderer() { return renderer_.get(); }

private:
    bool makeTarget(int width, int height);

    SdlRendererDef def_;
    SurfacePtr surface_;
    RendererPtr sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::string error_;
};

}  // namespace platform
