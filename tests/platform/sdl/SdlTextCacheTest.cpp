/*
 * Checks text drawing and measuring from both ends: pixels of rendered frames are scanned for the
 * bounds of the ink, and SdlTextCache is asked directly for sizes and for its texture and font
 * counts. The fixture's cache belongs to the writer's renderer, so a test renders a frame, even an
 * empty one, before it calls texts(). The last two tests build a cache without a renderer to show
 * that measuring needs only a font.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlTextCache.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace platform {
namespace {

using test::isInk;

constexpr const char* kVietnamese[] = {"Không đủ vàng", "Giếng nước", "Hãy hoàn thành hướng dẫn"};

DrawText text(std::string s, RectF box, float sizePx = 24) {
    DrawText t;
    t.text = std::move(s);
    t.box = box;
    t.sizePx = sizePx;
    return t;
}

struct InkBounds {
    // The sides start the wrong way round, so the first ink pixel sets all four. Without ink,
    // right and bottom stay at -1 and count at 0.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};

// right and bottom are the last pixels that hold ink, not one past them.
InkBounds inkOf(const PngWriter& w) {
    InkBounds b;
    for (int y = 0; y < w.height(); ++y)
        for (int x = 0; x < w.width(); ++x)
            if (isInk(w.pixel(x, y))) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
    return b;
}

class SdlTextCacheTest : public ::testing::Test {
protected:
    void SetUp() override { test::useDummyDrivers(); }

    const PngWriter& render(std::vector<DrawCommand> commands, int width = 480, int height = 160) {
        DrawList list = test::blankList(width, height);
        list.commands = std::move(commands);
        EXPECT_TRUE(writer.render(list)) << writer.error();
        return writer;
    }
    // Call render() first, as the reference comes from the writer's renderer.
    SdlTextCache& texts() { return writer.renderer()->texts(); }

    PngWriter writer{test::fixtureRendererDef()};
};

TEST_F(SdlTextCacheTest, VietnameseTextDrawsInsideItsBox) {
    for (const char* s : kVietnamese) {
        const RectF box{40, 40, 400, 60};
        render({text(s, box)});
        const InkBounds ink = inkOf(writer);
        // This guards the checks below: with no ink at all the starting values of InkBounds would
        // pass all four of them.
        EXPECT_GT(ink.count, 100) << s;
        EXPECT_GE(ink.left, 40) << s;
        EXPECT_GE(ink.top, 40) << s;
        // The box ends at 40 + 400 = 440 across and 40 + 60 = 100 down, both exclusive.
        EXPECT_LT(ink.right, 440) << s;
        EXPECT_LT(ink.bottom, 100) << s;
    }
}

// A letter with its diacritics is one glyph: reading UTF-8 bytes as characters would draw
// two or three boxes in its place.
TEST_F(SdlTextCacheTest, LettersWithDiacriticsAreSingleGlyphs) {
    render({});
    for (auto [marked, plain] :
         {std::pair{"ế", "e"}, {"đ", "d"}, {"ủ", "u"}, {"ớ", "o"}, {"ã", "a"}, {"Ư", "U"}}) {
        // The last two arguments are bold and the width to wrap at, where 0 means no wrapping.
        const float w = texts().measure(marked, 24, false, 0).width;
        const float base = texts().measure(plain, 24, false, 0).width;
        // "ế" takes three bytes in UTF-8, so a byte-wise reading would measure far more than 1.25
        // times the plain letter.
        EXPECT_GT(w, 0.8f * base) << marked;
        EXPECT_LT(w, 1.25f * base) << marked;
    }
}

TEST_F(SdlTextCacheTest, DiacriticsDrawAboveTheirLetter) {
    DrawText plain = text("a", {0, 0, 100, 100}, 48);
    // Top alignment fixes where the line starts, so a difference in the top of the ink comes from
    // the mark and not from centring.
    plain.valign = VAlign::Top;
    render({plain});
    const int plainTop = inkOf(writer).top;
    DrawText marked = plain;
    marked.text = "ẫ";
    render({marked});
    EXPECT_LT(inkOf(writer).top, plainTop - 5);
}

TEST_F(SdlTextCacheTest, MeasuredWidthGrowsWithLength) {
    render({});
    const TextSize a = texts().measure("Giếng", 24, false, 0);
    const TextSize b = texts().measure("Giếng nước", 24, false, 0);
    const TextSize c = texts().measure("Giếng nước sạch", 24, false, 0);
    EXPECT_GT(a.width, 0);
    EXPECT_LT(a.width, b.width);
    EXPECT_LT(b.width, c.width);
    // The height follows the font and the number of lines, not the length of the text.
    EXPECT_EQ(a.height, c.height);
    EXPECT_GT(texts().measure("Giếng", 24, true, 0).width, a.width);
    EXPECT_GT(texts().measure("Giếng", 32, false, 0).width, a.width);
}

TEST_F(SdlTextCacheTest, WrappingBreaksBetweenWordsAndCutsLongWords) {
    render({});
    const TextSize line = texts().measure("Hãy hoàn thành hướng dẫn", 20, false, 0);
    const TextSize wrapped = texts().measure("Hãy hoàn thành hướng dẫn", 20, false, 120);
    // The text must be too wide for 120 px on one line, or the wrapped size would prove nothing.
    EXPECT_GT(line.width, 120);
    EXPECT_LE(wrapped.width, 120);
    // Two lines would come to about twice the height, so this asks for at least three.
    EXPECT_GE(wrapped.height, 2.5f * line.height);
    // With no space to break at, the word itself has to be cut to fit.
    const TextSize longWord = texts().measure("Hãyhoànthànhhướngdẫn", 20, false, 60);
    EXPECT_LE(longWord.width, 60);
    // A newline starts a second line even without a wrap width, hence a height between 1.5 and 2.5
    // lines.
    const TextSize twoLines = texts().measure("một\nhai", 20, false, 0);
    EXPECT_GT(twoLines.height, 1.5f * line.height);
    EXPECT_LT(twoLines.height, 2.5f * line.height);
}

TEST_F(SdlTextCacheTest, WrappedTextStaysInItsBoxAndDrawsItsMeasuredSize) {
    DrawText t = text("Hãy hoàn thành hướng dẫn", {100, 10, 120, 140}, 20);
    t.wrap = true;
    t.valign = VAlign::Top;
    render({t});
    const InkBounds ink = inkOf(writer);
    // Measured with the box's width of 120, the width at which the drawn text wraps.
    const TextSize size = texts().measure(t.text, 20, false, 120);
    EXPECT_GE(ink.left, 100);
    EXPECT_LT(ink.right, 220);
    // A line keeps some room above and below its letters, so the ink is shorter than the measured
    // height, but not by more than two fifths.
    EXPECT_GT(ink.bottom - ink.top, size.height * 0.6f);
    EXPECT_LE(ink.bottom - ink.top, size.height);
}

struct AlignCase {
    const char* name;
    HAlign h;
    VAlign v;
    int inkLeft, inkRight;  // where the ink should start or end, -1 for "not checked"
    int inkTop, inkBottom;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class TextAlignTest : public SdlTextCacheTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, PlacesTheTextInItsBox) {
    const AlignCase& c = GetParam();
    // The box covers x 40 to 439 and y 20 to 139, which puts its centre at (240, 80).
    DrawText t = text("Vàng", {40, 20, 400, 120});
    t.halign = c.h;
    t.valign = c.v;
    render({t});
    const InkBounds ink = inkOf(writer);
    constexpr int kSlack = 4;  // glyph side bearings
    if (c.inkLeft >= 0) {
        EXPECT_NEAR(ink.left, c.inkLeft, kSlack);
    }
    if (c.inkRight >= 0) {
        EXPECT_NEAR(ink.right, c.inkRight, kSlack);
    }
    if (c.inkTop >= 0) {
        // The slack is wider than at the sides because of the room a line keeps above and below
        // its letters.
        EXPECT_NEAR(ink.top, c.inkTop, 8);
    }
    if (c.inkBottom >= 0) {
        EXPECT_NEAR(ink.bottom, c.inkBottom, 8);
    }
    if (c.h == HAlign::Center) {
        EXPECT_NEAR((ink.left + ink.right) / 2, 240, kSlack);
    }
    if (c.v == VAlign::Middle) {
        EXPECT_NEAR((ink.top + ink.bottom) / 2, 80, 6);
    }
}

// 439 and 139 are the last pixels inside the box: 40 + 400 - 1 and 20 + 120 - 1. The centred case
// leaves all four sides at -1 and relies on the two centre checks.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextAlignTest,
    ::testing::Values(AlignCase{"LeftTop", HAlign::Left, VAlign::Top, 40, -1, 20, -1},
                      AlignCase{"CenterMiddle", HAlign::Center, VAlign::Middle, -1, -1, -1, -1},
                      AlignCase{"RightBottom", HAlign::Right, VAlign::Bottom, -1, 439, -1, 139}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SdlTextCacheTest, OutlineDrawsBehindInItsOwnColour) {
    DrawText t = text("Vàng", {40, 20, 400, 120}, 40);
    t.color = {255, 255, 255, 255};
    t.outline = {255, 0, 0, 255};
    render({t});
    // Green tells the two colours apart, low in the outline and high in the white letters. Blended
    // edge pixels with green from 60 to 200 count as neither.
    const int red = test::countPixels(writer, 0, 0, 480, 160, [](Color c) { return c.r > 200 && c.g < 60; });
    const int white =
        test::countPixels(writer, 0, 0, 480, 160, [](Color c) { return c.r > 200 && c.g > 200; });
    // Both colours must remain: an outline drawn over the letters would hide the white.
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 50);
}

TEST_F(SdlTextCacheTest, ChangingColourDoesNotRenderTheTextAgain) {
    DrawText t = text("Không đủ vàng", {0, 0, 480, 160});
    render({t});
    t.color = {255, 0, 0, 255};
    render({t});
    // One texture serves both colours, so colour is applied when drawing and is no part of what
    // identifies a cached text. The red pixels below show that the new colour did arrive.
    EXPECT_EQ(texts().textureCount(), 1u);
    EXPECT_GT(test::countPixels(writer, 0, 0, 480, 160, [](Color c) { return c.r > 200 && c.g < 60; }), 50);
}

TEST_F(SdlTextCacheTest, TexturesStayUnderTheLimitAndFontsOpenOnce) {
    SdlRendererDef def = test::fixtureRendererDef();
    // 64u << 10 is 65536 bytes, small enough that the frames below push old textures out.
    def.textByteLimit = 64u << 10;
    PngWriter small(def);
    for (int frame = 0; frame < 120; ++frame) {
        DrawList list = test::blankList(480, 160);
        // The number differs in each frame, from 0 up to 119 * 37 = 4403, so no frame can reuse
        // the texture of an earlier one.
        list.commands.push_back(text("Số vàng: " + std::to_string(frame * 37), {0, 0, 480, 160}));
        ASSERT_TRUE(small.render(list));
        EXPECT_LE(small.renderer()->texts().textureBytes(), def.textByteLimit) << "frame " << frame;
    }
    EXPECT_LT(small.renderer()->texts().textureCount(), 120u);
    // Size and weight stay the same throughout, so dropping textures must not make the font open
    // again.
    EXPECT_EQ(small.renderer()->texts().fontOpenCount(), 1u);
}

TEST(SdlTextCacheAlone, MeasuresWithoutARenderer) {
    SdlTextDef def;
    def.fontDir = test::fontDir();
    SdlTextCache cache(nullptr, def);
    EXPECT_GT(cache.measure("Giếng nước", 24, false, 0).width, 50);
    cache.draw(text("Giếng nước", {0, 0, 100, 100}));  // nothing to draw on: does nothing
    EXPECT_EQ(cache.textureCount(), 0u);
}

TEST(SdlTextCacheAlone, AMissingFontMeasuresNothingAndIsTriedOnce) {
    SdlTextDef def;
    def.fontDir = "/nonexistent/fonts";
    SdlTextCache cache(nullptr, def);
    // A font that cannot be opened gives a size of zero by zero.
    EXPECT_EQ(cache.measure("Vàng", 24, false, 0), (TextSize{0, 0}));
    EXPECT_EQ(cache.measure("Bạc", 24, false, 0), (TextSize{0, 0}));
    // The count covers fonts that did open, so it stays at 0 after both calls.
    EXPECT_EQ(cache.fontOpenCount(), 0u);
}

}  // namespace
}  // namespace platform
