/*
 * Inline helpers with which a test builds a short draw list, renders it through PngWriter and
 * judges the pixels with some tolerance. The only state they touch is the process environment,
 * which useDummyDrivers has to set before SDL starts video or audio.
 */
#pragma once
// Shared set-up of the SDL back-end tests: dummy drivers, fixture folders and pixel probes.
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlRenderer.h"

namespace platform::test {

// SDL reads these when a subsystem starts: no display and no sound card are needed.
inline void useDummyDrivers() {
    // The last argument overwrites a driver already named in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

inline std::string fixtureDir() { return FARM_SOURCE_DIR "/tests/platform/sdl/fixtures"; }
inline std::string fixtureArt() { return fixtureDir() + "/art"; }
// The text tests need the DejaVu fonts installed in this folder.
inline std::string fontDir() { return "/usr/share/fonts/truetype/dejavu"; }

inline SdlRendererDef fixtureRendererDef() {
    SdlRendererDef def;
    def.artDir = fixtureArt();
    def.fontDir = fontDir();
    return def;
}

inline DrawList blankList(int width, int height, Color clear = {0, 0, 0, 255}) {
    DrawList list;
    list.width = width;
    list.height = height;
    list.clear = clear;
    return list;
}

inline DrawSprite sprite(const std::string& id, RectF dst, Color tint = {}) {
    DrawSprite s;
    s.sprite = id;
    s.dst = dst;
    s.tint = tint;
    return s;
}

// Each channel, alpha included, may differ by up to the tolerance: with 8, 200 matches 208 but not
// 209.
inline bool near(Color a, Color b, int tolerance = 8) {
    auto close = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// x1 and y1 are exclusive, so a call with y1 = y0 + 1 reads a single row.
inline int countPixels(const PngWriter& writer, int x0, int y0, int x1, int y1,
                       const std::function<bool(Color)>& test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += test(writer.pixel(x, y)) ? 1 : 0;
    return n;
}

// On a black ground the faint edge pixels of a glyph stay at or below 96 and do not count.
inline bool isInk(Color c) { return c.r > 96 || c.g > 96 || c.b > 96; }

}  // namespace platform::test
