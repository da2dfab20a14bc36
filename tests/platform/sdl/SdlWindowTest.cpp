/*
 * Builds SDL events by hand, puts them on SDL's queue and checks which InputEvents the window
 * makes of them. The fixture opens a fresh window for each of its tests and empties the queue, so
 * the counts cover just what a test pushes. Events travel through push into SDL_PushEvent and come
 * back out of pollEvents, in order, with unwanted ones dropped. The high-DPI test feeds a
 * translator directly, and the address check is a static call, so neither needs a window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/SdlWindow.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace platform {
namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// With which at 0 the event comes from a real mouse; SDL_TOUCH_MOUSEID marks the mouse events SDL
// makes up from touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// state is the mask of buttons held during the move; 0 means the mouse is hovering.
SDL_Event mouseMotion(int x, int y, Uint32 state) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = state;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event wheel(float preciseY, int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = preciseY;
    // The cast drops the fraction, so 1.5 becomes 1 here. A delta of 1.5 in a test therefore
    // proves that preciseY was read, not y.
    e.wheel.y = static_cast<Sint32>(preciseY);
    e.wheel.direction = direction;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

// SDL gives touch positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
}

// False as well when the event holds another kind of input. Coordinates are compared exactly, so
// callers should use values that scale without rounding, such as 0.25 of 720.
bool samePointer(const InputEvent& e, PointerInput::Phase phase, int number, float x, float y) {
    const auto* p = std::get_if<PointerInput>(&e);
    return p && p->phase == phase && p->finger == number && p->x == x && p->y == y;
}

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::useDummyDrivers();
        SdlWindowDef def;
        def.renderer = test::fixtureRendererDef();
        std::string error;
        window = SdlWindow::open(def, error);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // window.
        ASSERT_TRUE(window) << error;
        std::vector<InputEvent> startUp;
        window->pollEvents(startUp, 0);  // whatever the driver sent on opening
    }

    std::vector<InputEvent> push(std::vector<SDL_Event> events) {
        // SDL copies the event into its queue, so the local vector may go away afterwards.
        for (SDL_Event& e : events) SDL_PushEvent(&e);
        std::vector<InputEvent> out;
        window->pollEvents(out, 0);
        return out;
    }

    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, OpensAtTheDefaultSize) {
    EXPECT_EQ(window->drawableSize(), (SdlWindow::Size{1280, 720}));
    EXPECT_FLOAT_EQ(window->pixelDensity(), 1.f);
    DrawList list = test::blankList(1280, 720);
    list.commands.push_back(test::sprite("test/white", {10, 10, 50, 50}));
    window->present(list);
    // One sprite drawn for the first time costs one raster, which shows that present reached the
    // sprite cache.
    EXPECT_EQ(window->renderer().sprites().rasterCount(), 1u);
}

TEST_F(SdlWindowTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    // Five events go in and three come out: the key repeat and the letter A give nothing, so
    // out[2] is the Android key.
    const auto out = push({keyEvent(SDL_KEYDOWN, SDLK_ESCAPE), keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true),
                           keyEvent(SDL_KEYUP, SDLK_ESCAPE), keyEvent(SDL_KEYDOWN, SDLK_a),
                           keyEvent(SDL_KEYDOWN, SDLK_AC_BACK)});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_TRUE(std::get<BackKeyInput>(out[0]).down);
    EXPECT_FALSE(std::get<BackKeyInput>(out[1]).down);
    EXPECT_TRUE(std::get<BackKeyInput>(out[2]).down);
}

TEST_F(SdlWindowTest, TheWheelZoomsInWhenTurnedAway) {
    // The flipped direction negates the amount, so 1 arrives as -1. A wheel event with no movement
    // yields no input at all.
    const auto out = push({wheel(1.5f, 100, 50), wheel(1, 10, 20, SDL_MOUSEWHEEL_FLIPPED), wheel(0, 0, 0)});
    ASSERT_EQ(out.size(), 2u);
    const auto& in = std::get<WheelInput>(out[0]);
    EXPECT_FLOAT_EQ(in.delta, 1.5f);
    EXPECT_FLOAT_EQ(in.x, 100);
    EXPECT_FLOAT_EQ(in.y, 50);
    EXPECT_FLOAT_EQ(std::get<WheelInput>(out[1]).delta, -1);
}

TEST_F(SdlWindowTest, TheLeftMouseButtonIsFingerZero) {
    using Phase = PointerInput::Phase;
    // The hover move, the right button and the press with SDL_TOUCH_MOUSEID are dropped. If the
    // last one passed, a single touch would be reported twice, as a finger and as the mouse.
    const auto out =
        push({mouseMotion(5, 5, 0), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20),
              mouseMotion(15, 25, SDL_BUTTON_LMASK), mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
              mouseButton(SDL_MOUSEBUTTONDOWN, 2, 2, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
              mouseButton(SDL_MOUSEBUTTONUP, 16, 26)});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_TRUE(samePointer(out[0], Phase::Down, 0, 10, 20));
    EXPECT_TRUE(samePointer(out[1], Phase::Move, 0, 15, 25));
    EXPECT_TRUE(samePointer(out[2], Phase::Up, 0, 16, 26));
}

TEST_F(SdlWindowTest, TouchFingersAreNumberedFromOneInPixels) {
    using Phase = PointerInput::Phase;
    // SDL's ids 77 and 99 become 1 and 2 in order of arrival; 0 stays with the mouse. When 77
    // lifts, 55 gets number 1 while 99 keeps number 2, so a number must not change during a touch.
    const auto out = push({finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 99, 0.25f, 0.5f),
                           finger(SDL_FINGERMOTION, 77, 0.75f, 0.25f), finger(SDL_FINGERUP, 77, 0.75f, 0.25f),
                           finger(SDL_FINGERDOWN, 55, 0, 0), finger(SDL_FINGERUP, 99, 1, 1)});
    ASSERT_EQ(out.size(), 6u);
    // 0.5 of 1280 is 640 and 0.25 of 720 is 180.
    EXPECT_TRUE(samePointer(out[0], Phase::Down, 1, 640, 180));
    EXPECT_TRUE(samePointer(out[1], Phase::Down, 2, 320, 360));
    EXPECT_TRUE(samePointer(out[2], Phase::Move, 1, 960, 180));
    EXPECT_TRUE(samePointer(out[3], Phase::Up, 1, 960, 180));
    EXPECT_TRUE(samePointer(out[4], Phase::Down, 1, 0, 0));  // the freed number is taken again
    // A fraction of 1 maps to the full size, one past the last pixel index, so users of these
    // positions must allow for it.
    EXPECT_TRUE(samePointer(out[5], Phase::Up, 2, 1280, 720));
}

TEST_F(SdlWindowTest, WindowChangesAndQuitArrive) {
    using Kind = WindowInput::Kind;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto out =
        push({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
              windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED),
              windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), windowEvent(SDL_WINDOWEVENT_MOVED), quit});
    // Seven events were pushed; the move of the window gives no input. Stopping here on a mismatch
    // also keeps the loop below inside expected.
    ASSERT_EQ(out.size(), 6u);
    const Kind expected[] = {Kind::FocusLost, Kind::FocusGained, Kind::Minimized,
                             Kind::Restored,  Kind::Resized,     Kind::Quit};
    for (std::size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(std::get<WindowInput>(out[i]).kind, expected[i]) << i;
    // The helper fills in no size, so these numbers have to come from the window itself.
    EXPECT_EQ(std::get<WindowInput>(out[4]).width, 1280);
    EXPECT_EQ(std::get<WindowInput>(out[4]).height, 720);
}

TEST_F(SdlWindowTest, WaitingReturnsWhatCameAndOtherwiseNothing) {
    std::vector<InputEvent> out;
    window->pollEvents(out, 5);
    EXPECT_TRUE(out.empty());
    SDL_Event key = keyEvent(SDL_KEYDOWN, SDLK_ESCAPE);
    SDL_PushEvent(&key);
    // The key is queued before the call, so the result doesn't hang on timing.
    window->pollEvents(out, 1000);
    EXPECT_EQ(out.size(), 1u);
}

TEST(SdlEventTranslator, ConvertsWindowUnitsToDrawablePixelsOnHighDpiScreens) {
    SdlEventTranslator translator;
    // A window of 640 x 360 units on 1280 x 720 pixels gives a factor of 2: the mouse at 10, 20
    // lands on 20, 40 and the wheel at x 100 on 200. Touch fractions are multiplied by the pixel
    // size directly, so 0.5 gives 640, 360 and must not be doubled again.
    translator.setSizes(640, 360, 1280, 720);
    std::vector<InputEvent> out;
    translator.translate(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), out);
    translator.translate(wheel(1, 100, 50), out);
    translator.translate(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_TRUE(samePointer(out[0], PointerInput::Phase::Down, 0, 20, 40));
    EXPECT_FLOAT_EQ(std::get<WheelInput>(out[1]).x, 200);
    EXPECT_TRUE(samePointer(out[2], PointerInput::Phase::Down, 1, 640, 360));
}

// Addresses may come from settings: nothing but a plain https:// address reaches the browser.
TEST(SdlWindowUrl, OnlyHttpsAddressesAreOpened) {
    // Covers a missing host, other schemes, a scheme that merely starts with https, and spaces or
    // control characters at the start, in the host and in the path.
    for (const char* bad :
         {"", "https://", "http://play.google.com", "file:///etc/passwd", "javascript:alert(1)",
          "market://details?id=x", "https://a b.com", "https://a.com/\n--arg", "https://a.com/\x7f",
          " https://a.com", "httpsx://a.com"})
        EXPECT_FALSE(SdlWindow::isOpenableUrl(bad)) << bad;
    // URL schemes ignore case, so HTTPS in capitals has to pass.
    for (const char* good :
         {"https://play.google.com/store/apps/details?id=com.example.farm", "HTTPS://example.com"})
        EXPECT_TRUE(SdlWindow::isOpenableUrl(good)) << good;
}

// No acceptable address is tried here, since that could start a browser on the machine running the
// tests.
TEST_F(SdlWindowTest, OpenUrlRefusesWhatIsNotHttps) {
    EXPECT_FALSE(window->openUrl("file:///etc/passwd"));
    EXPECT_FALSE(window->openUrl("http://example.com"));
}

}  // namespace
}  // namespace platform
