#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cctype>

#include "platform/sdl/GlLibraryWarmup.h"
#include "platform/sdl/WindowSurfacePicture.h"

namespace platform {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

}  // namespace

SdlWindow::VideoSubsystem::VideoSubsystem() {
    // Touches come as finger events; the mouse must not pretend to be one as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // A window's surface is its own frame buffer: the first picture is drawn there without GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ok = SDL_InitSubSystem(kSubsystems) == 0;
}

SdlWindow::VideoSubsystem::~VideoSubsystem() {
    if (ok) SDL_QuitSubSystem(kSubsystems);
}

std::unique_ptr<SdlWindow> SdlWindow::open(const SdlWindowDef& def, std::string& error) {
    GlLibraryWarmup gl;  // while SDL's video starts
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (!w->video_.ok) {
        error = std::string("SDL video cannot start: ") + SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool early = def.firstPicture && driver && WindowSurfacePicture::driverFits(driver);
    // There a window is as many pixels as units, so its size is known before it exists.
    if (early && def.sized) def.sized(def.width, def.height);
    auto create = [&def](Uint32 flags) {
        return SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.width,
                                def.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
    };
    gl.wait();  // SDL loads GL next (for a GL window, or later for the renderer): never both at once
    // A window drawn on before its GL renderer is made must be a GL window from the start: made one
    // later, SDL replaces it with a new window, blank for as long as the GL context takes.
    if (early) w->window_.reset(create(SDL_WINDOW_OPENGL));
    if (!w->window_) w->window_.reset(create(0));  // without a GL library the software renderer serves
    if (!w->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    if (!early && def.sized) {
        int width = 0, height = 0;
        SDL_GetWindowSizeInPixels(w->window_.get(), &width, &height);
        def.sized(width, height);
    }
    if (early) WindowSurfacePicture::show(w->window_.get(), def.firstPicture(), def.renderer);
    constexpr Uint32 kRendererChoices[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC,
                                           SDL_RENDERER_ACCELERATED, SDL_RENDERER_SOFTWARE};
    for (Uint32 flags : kRendererChoices) {
        w->sdlRenderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, flags));
        if (w->sdlRenderer_) break;
    }
    if (!w->sdlRenderer_) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->sdlRenderer_.get(), &info) == 0)
        SDL_Log("renderer %s%s", info.name, (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : "");
    w->renderer_ = std::make_unique<SdlRenderer>(w->sdlRenderer_.get(), def.renderer);
    w->refreshSizes();
    return w;
}

SdlWindow::~SdlWindow() = default;

void SdlWindow::refreshSizes() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    const Size d = drawableSize();
    translator_.setSizes(ww, wh, d.width, d.height);
}

void SdlWindow::pollEvents(std::vector<InputEvent>& out, int waitMs) {
    SDL_Event e;
    bool have = waitMs > 0 ? SDL_WaitEventTimeout(&e, waitMs) != 0 : SDL_PollEvent(&e) != 0;
    while (have) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshSizes();
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) lostPicture_ = true;
        translator_.translate(e, out);
        have = SDL_PollEvent(&e) != 0;
    }
}

void SdlWindow::present(const DrawList& list) {
    renderer_->draw(list);
    SDL_RenderPresent(sdlRenderer_.get());
}

SdlWindow::Size SdlWindow::drawableSize() const {
    Size s;
    SDL_GetRendererOutputSize(sdlRenderer_.get(), &s.width, &s.height);
    return s;
}

float SdlWindow::pixelDensity() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    return ww > 0 ? static_cast<float>(drawableSize().width) / static_cast<float>(ww) : 1.f;
}

bool SdlWindow::isOpenableUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    // Spaces and control characters have no place in an address and could split it on the way.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

bool SdlWindow::openUrl(const std::string& url) const {
    if (!isOpenableUrl(url)) {
        SDL_Log("not opening an address that is not https://");
        return false;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform
