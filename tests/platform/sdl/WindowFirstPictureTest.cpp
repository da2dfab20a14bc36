// The window's first picture, drawn onto the window's own surface before its renderer exists, and
// the renderer that takes over. With FARM_TEST_DISPLAY naming an X display (FARM_TEST_DISPLAY=:98
// under Xvfb) this is the real path: a GL window, the software renderer for the first picture,
// then the GL renderer; otherwise SDL's dummy driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowSurfacePicture.h"
#include "tests/ScreenshotPath.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace platform {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Pixels {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    Color at(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
            4u;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    void save(const std::string& name) const {
        std::string error;
        EXPECT_TRUE(writePng(::test::screenshotPath(name), {rgba.data(), width, height, width * 4}, error))
            << error;
    }
};

Pixels readSurface(SDL_Surface* surface) {
    Pixels p;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return p;
    p.width = rgba->w;
    p.height = rgba->h;
    p.rgba.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4u);
    for (int y = 0; y < p.height; ++y)
        std::memcpy(
            p.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) * 4u,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
            static_cast<std::size_t>(p.width) * 4u);
    return p;
}

Pixels readRenderer(SDL_Renderer* renderer) {
    Pixels p;
    SDL_GetRendererOutputSize(renderer, &p.width, &p.height);
    p.rgba.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4u);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), p.width * 4) != 0) {
        ADD_FAILURE() << SDL_GetError();
        return {};
    }
    return p;
}

// Something of each kind the loading scene draws: a full-screen background, pictures scaled,
// tinted and faded, a rounded bar and a text.
DrawList loadingLikeList(int width, int height) {
    DrawList list = test::blankList(width, height, {20, 30, 40, 255});
    list.commands.push_back(test::sprite("test/white", {0, 0, 1280, 720}, {90, 160, 80, 255}));
    list.commands.push_back(test::sprite("test/split", {440, 120, 400, 300}));
    list.commands.push_back(test::sprite("test/dot", {100, 500, 160, 80}, {255, 255, 255, 160}));
    DrawRect bar;
    bar.rect = {340, 600, 600, 36};
    bar.color = {250, 200, 60, 255};
    bar.radiusPx = 18;
    list.commands.push_back(bar);
    DrawText text;
    text.text = "Đang tải… Loading";
    text.box = {340, 540, 600, 50};
    text.sizePx = 32;
    text.color = {255, 255, 255, 255};
    list.commands.push_back(text);
    return list;
}

class WindowFirstPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::useDummyDrivers();
        if (const char* display = std::getenv("FARM_TEST_DISPLAY")) {
            setenv("DISPLAY", display, 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
        }
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as the window has it
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override {
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static PreparedPicture prepared(const DrawList& list) {
        SpriteInfo info(test::fixtureArt());
        return {list, SpriteTextureCache::prepare(info, list)};
    }

    // The software renderer's picture straight on a window's own surface.
    static Pixels shownOnSurface(const PreparedPicture& picture, bool expectShown) {
        WindowPtr w(SDL_CreateWindow("first", 0, 0, kWidth, kHeight, 0));
        if (!w) ADD_FAILURE() << SDL_GetError();
        if (!w) return {};
        EXPECT_EQ(WindowSurfacePicture::show(w.get(), picture, test::fixtureRendererDef()), expectShown);
        return readSurface(SDL_GetWindowSurface(w.get()));
    }

    void open(const PreparedPicture* first) {
        SdlWindowDef def;
        def.renderer = test::fixtureRendererDef();
        def.sized = [this](int width, int height) {
            calls.push_back("sized " + std::to_string(width) + "x" + std::to_string(height));
        };
        if (first)
            def.firstPicture = [this, first]() -> const PreparedPicture& {
                calls.push_back("picture");
                return *first;
            };
        std::string error;
        window = SdlWindow::open(def, error);
        ASSERT_TRUE(window) << error;
    }

    std::vector<std::string> calls;
    std::unique_ptr<SdlWindow> window;
};

constexpr Color kGrass{90, 160, 80, 255}, kBar{250, 200, 60, 255};

// On X11 the window's renderer is the GL one: the picture it takes over with must match.
TEST_F(WindowFirstPictureTest, TheSurfacePictureIsTheRenderersPicture) {
    const DrawList list = loadingLikeList(kWidth, kHeight);
    const PreparedPicture picture = prepared(list);
    const Pixels early = shownOnSurface(picture, true);
    ASSERT_EQ(early.width, kWidth);
    early.save("first_picture_window_surface.png");
    EXPECT_TRUE(test::near(early.at(20, 20), kGrass));
    EXPECT_TRUE(test::near(early.at(640, 618), kBar));

    open(nullptr);
    window->renderer().adoptSprites(picture.art);
    const std::size_t adopted = window->renderer().sprites().rasterCount();
    window->renderer().draw(list);
    EXPECT_EQ(window->renderer().sprites().rasterCount(), adopted + 1) << "only the PNG is loaded as drawn";
    const Pixels later = readRenderer(SDL_GetRenderer(window->sdlWindow()));
    ASSERT_EQ(later.width, kWidth);
    later.save("first_picture_renderer.png");
    // Scaling and blending may round differently; edges may shift by a pixel.
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) differing += test::near(early.at(x, y), later.at(x, y), 24) ? 0 : 1;
    EXPECT_LT(differing, kWidth * kHeight / 200) << "pixels that differ between the two pictures";
}

// The size is told first, so the picture can be made while the window opens; then the picture is waited for.
TEST_F(WindowFirstPictureTest, OpeningTellsTheSizeThenTakesThePicture) {
    const PreparedPicture picture = prepared(loadingLikeList(kWidth, kHeight));
    open(&picture);
    EXPECT_EQ(calls, (std::vector<std::string>{"sized 1280x720", "picture"}));
    window->present(picture.list);
    EXPECT_EQ(window->drawableSize(), (SdlWindow::Size{kWidth, kHeight}));
}

struct UnfitCase {
    const char* name;
    int width, height;  // of the picture; 0: no picture
};

class UnfitPictureTest : public WindowFirstPictureTest, public ::testing::WithParamInterface<UnfitCase> {};

// A picture that is not there, or was made for another size, is not shown.
TEST_P(UnfitPictureTest, IsNotShown) {
    const UnfitCase& c = GetParam();
    const PreparedPicture picture =
        c.width > 0 ? prepared(loadingLikeList(c.width, c.height)) : PreparedPicture{};
    const Pixels early = shownOnSurface(picture, false);
    ASSERT_EQ(early.width, kWidth);
    EXPECT_FALSE(test::near(early.at(20, 20), kGrass));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnfitPictureTest,
                         ::testing::Values(UnfitCase{"None", 0, 0}, UnfitCase{"Smaller", 640, 360},
                                           UnfitCase{"Taller", 1280, 800}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace platform
