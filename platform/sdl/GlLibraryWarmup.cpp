#include "platform/sdl/GlLibraryWarmup.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

// EGL's own types, without its headers (they bring the window system's along).
using EglDisplay = void*;
using EglGetDisplay = EglDisplay (*)(void* nativeDisplay);
using EglInitialize = unsigned (*)(EglDisplay display, int* major, int* minor);
using EglTerminate = unsigned (*)(EglDisplay display);
using EglReleaseThread = unsigned (*)();

template <typename Function>
Function loadFunction(void* library, const char* name) {
    return reinterpret_cast<Function>(SDL_LoadFunction(library, name));
}

}  // namespace

bool GlLibraryWarmup::worthwhile() {
#ifdef __ANDROID__
    return false;
#else
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver && std::string_view(driver) != "x11" && std::string_view(driver) != "wayland")
        return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#endif
}

GlLibraryWarmup::GlLibraryWarmup() {
    if (worthwhile()) thread_ = std::thread([this] { load(); });
}

void GlLibraryWarmup::load() {
    library_ = SDL_LoadObject("libEGL.so.1");
    if (!library_) return;
    const auto getDisplay = loadFunction<EglGetDisplay>(library_, "eglGetDisplay");
    const auto initialize = loadFunction<EglInitialize>(library_, "eglInitialize");
    const auto releaseThread = loadFunction<EglReleaseThread>(library_, "eglReleaseThread");
    if (getDisplay && initialize) {
        EglDisplay display = getDisplay(nullptr);  // the default display: the desktop's
        if (display && initialize(display, nullptr, nullptr)) display_ = display;
    }
    if (releaseThread) releaseThread();
    SDL_TLSCleanup();  // SDL's per-thread state (its error text) of a thread it did not make
}

void GlLibraryWarmup::wait() {
    if (thread_.joinable()) thread_.join();
}

// libEGL itself stays loaded: its drivers may have left exit handlers in it.
GlLibraryWarmup::~GlLibraryWarmup() {
    wait();
    if (!display_) return;
    if (const auto terminate = loadFunction<EglTerminate>(library_, "eglTerminate")) terminate(display_);
}

}  // namespace platform
