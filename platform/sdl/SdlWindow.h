#pragma once
// The game's real window: resizable, landscape, HiDPI-aware, with an accelerated renderer
// (vsync when there is one, the software renderer otherwise) that draws DrawLists.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextMeasurer.h"
#include "platform/sdl/PreparedPicture.h"
#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform {

struct SdlWindowDef {
    std::string title = "Farm";
    int width = 1280, height = 720;  // window units; the drawable may be larger on HiDPI screens
    SdlRendererDef renderer;
    // Told the drawable size in pixels as soon as it is known, before the GL library and context
    // (the longest part of opening) are loaded: a first picture can be prepared meanwhile.
    std::function<void(int width, int height)> sized;
    // Where the video driver allows it, the window's first picture, drawn onto the window by the
    // software renderer before the accelerated renderer is made. Called once, after `sized`; may
    // wait for the picture. Shown only if made for the window's size.
    std::function<const PreparedPicture&()> firstPicture;
};

class SdlWindow {
public:
    // nullptr with `error` set when SDL's video, the window or every renderer is unavailable.
    static std::unique_ptr<SdlWindow> open(const SdlWindowDef& def, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Appends the input waiting in the queue. With waitMs > 0 it first sleeps until an event
    // comes or waitMs pass, so an idle game does not spin a core.
    void pollEvents(std::vector<InputEvent>& out, int waitMs);
    void present(const DrawList& list);
    // True once after the desktop uncovered the window and lost its picture.
    bool takeLostPicture() { return std::exchange(lostPicture_, false); }

    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };
    Size drawableSize() const;
    // Drawable pixels per window unit (2 on a typical HiDPI screen); input is already converted.
    float pixelDensity() const;

    // Opens the page in the browser without a shell; only https:// addresses are opened.
    bool openUrl(const std::string& url) const;
    static bool isOpenableUrl(std::string_view url);

    SdlRenderer& renderer() { return *renderer_; }
    TextMeasurer& textMeasurer() { return renderer_->texts(); }
    SDL_Window* sdlWindow() { return window_.get(); }

private:
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
        bool ok;
    };

    SdlWindow() = default;
    void refreshSizes();

    VideoSubsystem video_;
    WindowPtr window_;
    RendererPtr sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
    SdlEventTranslator translator_;
    bool lostPicture_ = false;
};

}  // namespace platform
