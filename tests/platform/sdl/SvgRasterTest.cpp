// Big pictures are rasterised in bands on several threads: the result must be the picture the
// one-piece raster makes but for edges moved by a fraction of a pixel, with no seam where bands
// meet.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/SvgRaster.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace platform {
namespace {

// Diagonal edges and gradients cross every band boundary; the root maps its view box at 2x.
constexpr const char* kDrawing = R"svg(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="640" height="480" viewBox="10 5 320 240">
<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#6ec6f0"/>
<stop offset="1" stop-color="#e4f6fb"/></linearGradient></defs>
<rect x="10" y="5" width="320" height="240" fill="url(#g)"/>
<path d="M10 200 L330 20 L330 80 Z" fill="#4fa04a" opacity="0.8"/>
<circle cx="170" cy="125" r="70" fill="none" stroke="#72472e" stroke-width="3"/>
</svg>
)svg";

SurfacePtr onePiece(const std::string& path, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    return s;
}

struct Difference {
    bool sameSize = false;
    int largest = 0;          // of any channel of any pixel
    double shareChanged = 0;  // of the pixels, those with a channel off by more than 2
};

Difference compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    d.sameSize = a->w == b->w && a->h == b->h;
    if (!d.sameSize) return d;
    long changed = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            int worst = 0;
            for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(ra[x * 4 + c] - rb[x * 4 + c]));
            d.largest = std::max(d.largest, worst);
            changed += worst > 2;
        }
    }
    d.shareChanged = static_cast<double>(changed) / (static_cast<double>(a->w) * a->h);
    return d;
}

TEST(SvgRasterTest, BandedRasterIsTheOnePieceRaster) {
    test::useDummyDrivers();
    const std::string drawing =
        (std::filesystem::temp_directory_path() / ("farm-svg-raster-" + std::to_string(::getpid()) + ".svg"))
            .string();
    std::ofstream(drawing) << kDrawing;
    const std::string background = FARM_SOURCE_DIR "/assets/art/ui/menu_bg.svg";
    struct Case {
        std::string path;
        int w, h;
    };
    const Case cases[] = {
        {background, 1280, 720}, {background, 2000, 1125},
        {drawing, 1000, 750},    {drawing, 700, 1200},  // fitted by its width
        {drawing, 64, 48},                              // small: one piece
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " at " + std::to_string(c.w) + "x" + std::to_string(c.h));
        SurfacePtr banded = SvgRaster::rasterise(c.path, c.w, c.h);
        SurfacePtr whole = onePiece(c.path, c.w, c.h);
        ASSERT_TRUE(banded) << SDL_GetError();
        ASSERT_TRUE(whole) << SDL_GetError();
        EXPECT_EQ(banded->format->format, whole->format->format);
        // The one-piece raster steps its edges down in fixed point and drifts by a fraction of a
        // pixel over a long edge; a band starts its edges afresh. Only edge pixels may differ.
        const Difference d = compare(banded.get(), whole.get());
        EXPECT_TRUE(d.sameSize);
        EXPECT_LE(d.largest, 48);
        EXPECT_LE(d.shareChanged, 0.005);
    }
    std::filesystem::remove(drawing);
}

TEST(SvgRasterTest, AMissingFileIsReported) {
    EXPECT_FALSE(SvgRaster::rasterise("/nonexistent/picture.svg", 800, 600));
    EXPECT_NE(std::string(SDL_GetError()).find("/nonexistent/picture.svg"), std::string::npos);
}

}  // namespace
}  // namespace platform
