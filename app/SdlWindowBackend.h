/*
 * Passes the window loop's calls straight on to an SDL window, adding no state of its own.
 */
#pragma once
// The SDL window as the window loop sees it.
#include "platform/app/WindowBackend.h"
#include "platform/sdl/SdlWindow.h"

namespace farm {

class SdlWindowBackend final : public platform::WindowBackend {
public:
    explicit SdlWindowBackend(platform::SdlWindow& window) : window_(window) {}
    void pollEvents(std::vector<platform::InputEvent>& out, int waitMs) override {
        window_.pollEvents(out, waitMs);
    }
    void present(const platform::DrawList& list) override { window_.present(list); }
    bool takeLostPicture() override { return window_.takeLostPicture(); }
    int drawableWidth() const override { return window_.drawableSize().width; }
    int drawableHeight() const override { return window_.drawableSize().height; }

private:
    // Borrowed, not owned: the window has to outlive this object.
    platform::SdlWindow& window_;
};

}  // namespace farm
