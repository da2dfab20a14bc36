/*
 * Turns SDL events into the program's own input events, with positions in drawable pixels. Each
 * call appends at most one event to the caller's list, and events of no interest append nothing.
 * Mouse positions are scaled from window units, while finger positions are multiplied by the
 * drawable size, so both depend on the sizes last set. The finger table lasts between calls, which
 * keeps a touch's number the same from press to release.
 */
#include "platform/sdl/SdlEventTranslator.h"

#include <algorithm>

namespace platform {

// The two sizes differ on high-density displays: a window 800 wide with a drawable of 1600 gives a
// scale of 2, so a mouse at x 100 is reported at 200. A window size of zero falls back to 1
// instead of dividing by it.
void SdlEventTranslator::setSizes(int windowW, int windowH, int drawableW, int drawableH) {
    drawableW_ = drawableW;
    drawableH_ = drawableH;
    scaleX_ = windowW > 0 ? static_cast<float>(drawableW) / static_cast<float>(windowW) : 1.f;
    scaleY_ = windowH > 0 ? static_cast<float>(drawableH) / static_cast<float>(windowH) : 1.f;
}

// Numbers start at 1 because the mouse reports as pointer 0. With fingers 1 and 2 down, lifting
// the first frees 1 for the next new touch while the other stays 2.
int SdlEventTranslator::fingerNumber(SDL_FingerID id) {
    for (const auto& [finger, number] : fingers_)
        if (finger == id) return number;
    // The lowest number not in use, so a second finger is 2 whichever lifted first.
    int number = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == number; }))
        ++number;
    fingers_.emplace_back(id, number);
    return number;
}

void SdlEventTranslator::releaseFinger(SDL_FingerID id) {
    std::erase_if(fingers_, [&](const auto& f) { return f.first == id; });
}

void SdlEventTranslator::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    using Phase = PointerInput::Phase;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events as well; their mouse copies would count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            out.emplace_back(PointerInput{e.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, 0,
                                          static_cast<float>(e.button.x) * scaleX_,
                                          static_cast<float>(e.button.y) * scaleY_});
            return;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, so hovering produces no move
            // events.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return;
            out.emplace_back(PointerInput{Phase::Move, 0, static_cast<float>(e.motion.x) * scaleX_,
                                          static_cast<float>(e.motion.y) * scaleY_});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Down
                                : e.type == SDL_FINGERUP ? Phase::Up
                                                         : Phase::Move;
            // Looked up before the release below, so the Up event carries the same number as its
            // Down.
            const int number = fingerNumber(e.tfinger.fingerId);
            if (phase == Phase::Up) releaseFinger(e.tfinger.fingerId);
            // SDL gives touch positions as fractions of the window: 0.25 on a drawable 1600 wide
            // is 400. The mouse scale does not apply here.
            out.emplace_back(PointerInput{phase, number, e.tfinger.x * static_cast<float>(drawableW_),
                                          e.tfinger.y * static_cast<float>(drawableH_)});
            return;
        }
        case SDL_MOUSEWHEEL: {
            // The precise value keeps the fractions of smooth scrolling; the whole steps serve
            // when it is zero.
            float delta = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            // A flipped wheel reports the opposite sign, so negating it gives one direction on all
            // systems.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            // Purely sideways scrolling has no vertical part and is dropped here.
            if (delta == 0) return;
            out.emplace_back(WheelInput{delta, static_cast<float>(e.wheel.mouseX) * scaleX_,
                                        static_cast<float>(e.wheel.mouseY) * scaleY_});
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Escape and Android's Back key are treated alike. Repeats are dropped, so holding the
            // key gives one press and one release.
            if (e.key.repeat || (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK)) return;
            out.emplace_back(BackKeyInput{e.type == SDL_KEYDOWN});
            return;
        case SDL_WINDOWEVENT:
            translateWindow(e.window, out);
            return;
        case SDL_QUIT:
            out.emplace_back(WindowInput{WindowInput::Kind::Quit});
            return;
        default:
            return;
    }
}

void SdlEventTranslator::translateWindow(const SDL_WindowEvent& e, std::vector<InputEvent>& out) const {
    using Kind = WindowInput::Kind;
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.emplace_back(WindowInput{Kind::FocusLost});
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.emplace_back(WindowInput{Kind::FocusGained});
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            out.emplace_back(WindowInput{Kind::Minimized});
            return;
        case SDL_WINDOWEVENT_RESTORED:
            out.emplace_back(WindowInput{Kind::Restored});
            return;
        // SIZE_CHANGED comes for every change, RESIZED only for those the user made.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The size comes from the last `setSizes` call, not from the event, whose own numbers
            // are in window units. The caller has to update the sizes before translating this
            // event, or the old size is reported.
            out.emplace_back(WindowInput{Kind::Resized, drawableW_, drawableH_});
            return;
        default:
            return;
    }
}

}  // namespace platform
