#pragma once
// Loads the desktop's GL driver on a thread of its own while SDL's video starts. Loading it (on a
// machine without a GPU, Mesa's software GL and its LLVM) is most of the time a window takes to
// open; SDL's own loading then finds it in memory. Through EGL, which needs no connection of
// SDL's. Android keeps its drivers loaded for every app: nothing is done there, nor for SDL's
// video drivers without a display.
#include <thread>

namespace platform {

class GlLibraryWarmup {
public:
    GlLibraryWarmup();
    // Waits for the thread; releases the display it opened (the driver stays loaded while SDL uses it).
    ~GlLibraryWarmup();
    GlLibraryWarmup(const GlLibraryWarmup&) = delete;
    GlLibraryWarmup& operator=(const GlLibraryWarmup&) = delete;

    // Waits until the driver is loaded, so SDL does not load it at the same time from another thread.
    void wait();

    // True where a window opens on an X or Wayland display through SDL's own drivers.
    static bool worthwhile();

private:
    void load();

    std::thread thread_;
    void* library_ = nullptr;  // libEGL
    void* display_ = nullptr;  // the EGL display initialised
};

}  // namespace platform
