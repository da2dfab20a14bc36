/*
 * Renders small draw lists off screen and probes pixels to pin down how each command draws:
 * rectangles, clips, and sprites with tint, fill, flip and rotation. The fixture's render() puts
 * commands on a 200x200 list and hands it to a PngWriter that lives for the whole test, so sprites
 * cached by one render are there for the next. Several tests read that cache's raster count and
 * failure marks to show what was skipped or prepared ahead. FillTest runs one body over a table of
 * fill cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/render/SpriteInfo.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SpriteTextureCache.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace platform {
namespace {

using test::blankList;
using test::near;
using test::sprite;

// Opaque like the others here, because near() compares alpha as well as the colour.
constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

class SdlRendererTest : public ::testing::Test {
protected:
    // The writer member is constructed before SetUp runs, so the driver names are in place for the
    // first render() but not for its constructor.
    void SetUp() override { test::useDummyDrivers(); }

    // Renders the commands on a 200x200 black picture.
    PngWriter& render(std::vector<DrawCommand> commands) {
        // blankList clears to opaque black by default, so a black pixel means that nothing was
        // drawn there.
        DrawList list = blankList(200, 200);
        list.commands = std::move(commands);
        // ASSERT_TRUE would not compile here, as it returns without a value and this method
        // returns the writer.
        EXPECT_TRUE(writer.render(list)) << writer.error();
        return writer;
    }

    PngWriter writer{test::fixtureRendererDef()};
};

TEST_F(SdlRendererTest, RectFillsItsAreaAndNothingElse) {
    DrawRect rect;
    rect.rect = {10, 20, 30, 40};
    rect.color = {200, 40, 10, 255};
    render({rect});
    EXPECT_TRUE(near(writer.pixel(10, 20), rect.color));
    // The last pixel covered is 10 + 30 - 1 = 39 across and 20 + 40 - 1 = 59 down. The right and
    // bottom edges are exclusive, so 40 and 60 stay black.
    EXPECT_TRUE(near(writer.pixel(39, 59), rect.color));
    for (auto [x, y] : {std::pair{9, 30}, {40, 30}, {20, 19}, {20, 60}})
        EXPECT_EQ(writer.pixel(x, y), kBlack) << x << "," << y;
}

// A scroll view's viewport: what follows the clip is cut to it until the clip is lifted.
TEST_F(SdlRendererTest, ClipCutsTheCommandsAfterItUntilLifted) {
    DrawRect big;
    big.rect = {0, 0, 200, 100};
    big.color = kRed;
    DrawRect below;
    below.rect = {0, 150, 200, 50};
    below.color = kBlue;
    // The clip leaves x 50 to 109 and y 20 to 59. The black probes lie inside the big rectangle,
    // so only the clip can have kept them black. The blue rectangle starts at y = 150, outside the
    // clip, and would vanish if the second DrawClip did not lift it.
    render({DrawClip{true, {50, 20, 60, 40}}, big, DrawClip{false, {}}, below});
    EXPECT_TRUE(near(writer.pixel(60, 30), kRed));
    for (auto [x, y] : {std::pair{40, 30}, {120, 30}, {60, 10}, {60, 70}})
        EXPECT_EQ(writer.pixel(x, y), kBlack) << x << "," << y;
    EXPECT_TRUE(near(writer.pixel(5, 190), kBlue)) << "drawn in full once the clip is lifted";
}

TEST_F(SdlRendererTest, RoundedRectLeavesItsCornersOut) {
    DrawRect rect;
    rect.rect = {20, 20, 100, 60};
    rect.color = {30, 150, 220, 255};
    rect.radiusPx = 20;
    render({rect});
    // The corner's circle is centred on (40, 40) with radius 20. This pixel is about 26 px from
    // that centre and stays out, while (32, 32) below is about 11 px away and is filled.
    EXPECT_EQ(writer.pixel(21, 21), kBlack);
    EXPECT_EQ(writer.pixel(118, 78), kBlack);
    for (auto [x, y] : {std::pair{70, 50}, {21, 50}, {118, 50}, {70, 21}, {70, 78}, {32, 32}})
        EXPECT_TRUE(near(writer.pixel(x, y), rect.color)) << x << "," << y;
    EXPECT_EQ(writer.pixel(70, 81), kBlack);
}

TEST_F(SdlRendererTest, TintMultipliesThePictureAndItsAlphaFades) {
    render({sprite("test/white", {0, 0, 100, 100}, {255, 128, 0, 255}),
            sprite("test/white", {100, 0, 100, 100}, {255, 255, 255, 128})});
    EXPECT_TRUE(near(writer.pixel(50, 50), {255, 128, 0, 255}));
    // White at alpha 128 over black gives 255 * 128 / 255 = 128 in each colour channel, and the
    // picture itself stays opaque.
    EXPECT_TRUE(near(writer.pixel(150, 50), {128, 128, 128, 255}));
    EXPECT_EQ(writer.pixel(50, 150), kBlack);
}

TEST_F(SdlRendererTest, PngSpritesDrawToo) {
    // The id has no file extension, so the lookup has to find the PNG by itself.
    render({sprite("test/dot", {10, 10, 80, 40})});
    EXPECT_TRUE(near(writer.pixel(50, 30), {0, 160, 255, 255}));
    EXPECT_EQ(writer.pixel(50, 60), kBlack);
}

struct FillCase {
    const char* name;
    FillMethod fill;
    // The share to show. The table also passes values below 0, above 1 and NaN.
    float amount;
    bool flipX;
    // Whether the centres of the top-left, top-right, bottom-left and bottom-right quarters show.
    bool topLeft, topRight, bottomLeft, bottomRight;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// SdlRendererTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class FillTest : public SdlRendererTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, ShowsOnlyItsShare) {
    const FillCase& c = GetParam();
    DrawSprite s = sprite("test/white", {20, 20, 160, 160});
    s.fill = c.fill;
    s.fillAmount = c.amount;
    s.flipX = c.flipX;
    render({s});
    // The sprite covers 20 to 179, so each quarter is 80 px wide and the centres are 20 + 40 = 60
    // and 20 + 120 = 140. The order has to match expected[] below.
    const std::pair<int, int> centres[] = {{60, 60}, {140, 60}, {60, 140}, {140, 140}};
    const bool expected[] = {c.topLeft, c.topRight, c.bottomLeft, c.bottomRight};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(writer.pixel(centres[i].first, centres[i].second), expected[i] ? kWhite : kBlack)
            << "quarter " << i;
}

// Horizontal fill grows from the left, or from the right when mirrored, and vertical fill grows
// from the bottom. Radial fill starts at the top and runs clockwise: 0.25 shows the top-right
// quarter and 0.75 leaves out only the top-left. None ignores the amount, so 0 still shows
// everything. A negative amount or NaN shows nothing, and 3 counts as full. The closing lambda
// makes the names part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTest,
    ::testing::Values(
        FillCase{"None", FillMethod::None, 0.f, false, true, true, true, true},
        FillCase{"HorizontalHalf", FillMethod::Horizontal, 0.5f, false, true, false, true, false},
        FillCase{"HorizontalHalfMirrored", FillMethod::Horizontal, 0.5f, true, false, true, false, true},
        FillCase{"VerticalHalf", FillMethod::Vertical, 0.5f, false, false, false, true, true},
        FillCase{"RadialQuarter", FillMethod::Radial360, 0.25f, false, false, true, false, false},
        FillCase{"RadialThreeQuarters", FillMethod::Radial360, 0.75f, false, false, true, true, true},
        FillCase{"RadialFull", FillMethod::Radial360, 1.f, false, true, true, true, true},
        FillCase{"Empty", FillMethod::Horizontal, 0.f, false, false, false, false, false},
        FillCase{"Negative", FillMethod::Vertical, -1.f, false, false, false, false, false},
        FillCase{"NotANumber", FillMethod::Horizontal, std::numeric_limits<float>::quiet_NaN(), false, false,
                 false, false, false},
        FillCase{"OverFull", FillMethod::Horizontal, 3.f, false, true, true, true, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SdlRendererTest, HorizontalFillCutsAtTheShare) {
    DrawSprite bar = sprite("test/white", {0, 50, 200, 20});
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0.6f;
    render({bar});
    // The cut falls at 0.6 * 200 = 120, and the probes stand three pixels to either side of it.
    EXPECT_EQ(writer.pixel(117, 60), kWhite);
    EXPECT_EQ(writer.pixel(123, 60), kBlack);
}

TEST_F(SdlRendererTest, RotationTurnsATallRectangleWide) {
    DrawSprite tall = sprite("test/tall", {80, 50, 40, 100});  // centre (100, 100)
    render({tall});
    EXPECT_EQ(writer.pixel(100, 60), kWhite);
    EXPECT_EQ(writer.pixel(60, 100), kBlack);
    tall.rotationDeg = 90;
    // Upright, the sprite covers x 80 to 119 and y 50 to 149. Turned by 90 degrees about its
    // centre it covers x 50 to 149 and y 80 to 119, so the two probes swap colours.
    render({tall});
    EXPECT_EQ(writer.pixel(100, 60), kBlack);
    EXPECT_EQ(writer.pixel(60, 100), kWhite);
    EXPECT_EQ(writer.pixel(140, 100), kWhite);
}

TEST_F(SdlRendererTest, FlipMirrorsThePicture) {
    DrawSprite split = sprite("test/split", {0, 0, 200, 200});
    render({split});
    EXPECT_TRUE(near(writer.pixel(40, 100), kRed));
    split.flipX = true;
    render({split});
    EXPECT_TRUE(near(writer.pixel(40, 100), kBlue));
    EXPECT_TRUE(near(writer.pixel(160, 100), kRed));
}

// The red/blue edge of the picture stays a step of a pixel or two wide whether the picture is
// drawn small or large: it was rasterised at the drawn size, not stretched from a small raster.
TEST_F(SdlRendererTest, SpritesStayCrispAtAnySize) {
    for (int size : {24, 190}) {
        render({sprite("test/split", {5, 5, float(size), float(size)})});
        const int y = 5 + size / 2;
        // Looks at one row through the middle and counts pixels that are neither red nor blue. For
        // size 24 that is y = 17 and x from 5 to 28. A stretched raster would leave a wide band of
        // mixed colours at the edge.
        const int blurred = test::countPixels(
            writer, 5, y, 5 + size, y + 1, [](Color c) { return !near(c, kRed, 24) && !near(c, kBlue, 24); });
        EXPECT_LE(blurred, 2) << "drawn at " << size << " px";
    }
}

TEST_F(SdlRendererTest, MissingOrBadSpritesDrawNothingAndAreTriedOnce) {
    // The second id climbs out of its folder with "..". Both ids must end up marked as failed,
    // with no raster made.
    render({sprite("test/none", {0, 0, 100, 100}), sprite("../fixtures/art/test/white", {100, 0, 100, 100})});
    EXPECT_EQ(writer.pixel(50, 50), kBlack);
    EXPECT_EQ(writer.pixel(150, 50), kBlack);
    EXPECT_TRUE(writer.renderer()->sprites().hasFailed("test/none"));
    EXPECT_TRUE(writer.renderer()->sprites().hasFailed("../fixtures/art/test/white"));
    EXPECT_EQ(writer.renderer()->sprites().rasterCount(), 0u);
}

TEST_F(SdlRendererTest, SpritesOutsideThePictureAreNotRasterised) {
    DrawSprite turned = sprite("test/tall", {-60, 80, 40, 100});
    turned.rotationDeg = 90;  // now reaches x = -60 + 20 + 50 = 10
    // The first sprite ends at x = -400 and the second starts below the 200 px height. The turned
    // one would lie wholly outside by its unrotated rectangle, so the visibility test has to use
    // the rotated bounds to keep it.
    render({sprite("test/white", {-500, 0, 100, 100}), sprite("test/white", {0, 300, 100, 100}), turned});
    EXPECT_EQ(writer.renderer()->sprites().rasterCount(), 1u);
    EXPECT_EQ(writer.pixel(5, 130), kWhite);
}

// A sky wholly behind the ground is never drawn, nor even rasterised; a see-through cover, one
// that leaves an edge uncovered or one under a clip hides nothing.
TEST_F(SdlRendererTest, WhatAnOpaqueFullPictureHidesIsSkipped) {
    // The marker is drawn first and should never show: either the sky or its cover lies over it.
    // Blue at (5, 5) would mean that too much was skipped.
    DrawRect marker;
    marker.rect = {0, 0, 10, 10};
    marker.color = kBlue;
    struct Case {
        const char* what;
        std::vector<DrawCommand> covers;
        std::size_t rasters;  // the cover's, and the sky's unless it is hidden
        bool skyAtTheBottom;  // the cover leaves the bottom row
    };
    // The cover runs from -10 to 210, past all four edges of the 200 px picture.
    DrawSprite faded = sprite("test/white", {-10, -10, 220, 220});
    // One step below opaque is enough to make the sky count again, though the result still looks
    // white.
    faded.tint.a = 254;
    // The cover with an edge left ends at -10 + 205 = 195, so rows 195 to 199 show the sky. The
    // clip in the last case spans the whole picture, yet a cover under any clip is not taken as
    // hiding what lies below.
    const Case cases[] = {
        {"opaque cover", {sprite("test/white", {-10, -10, 220, 220})}, 1, false},
        {"cover with an edge left", {sprite("test/white", {-10, -10, 220, 205})}, 2, true},
        {"see-through cover", {sprite("ui/coin", {-10, -10, 220, 220})}, 2, true},
        {"faded cover", {faded}, 2, false},
        {"clipped cover",
         {DrawClip{true, {0, 0, 200, 200}}, sprite("test/white", {-10, -10, 220, 220})},
         2,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new writer for each case, because rasters kept from the case before would add to the
        // count.
        PngWriter fresh{test::fixtureRendererDef()};
        DrawList list = blankList(200, 200);
        list.commands = {marker, sprite("test/split", {0, 0, 200, 200})};
        list.commands.insert(list.commands.end(), c.covers.begin(), c.covers.end());
        ASSERT_TRUE(fresh.render(list)) << fresh.error();
        EXPECT_EQ(fresh.renderer()->sprites().rasterCount(), c.rasters);
        EXPECT_FALSE(near(fresh.pixel(5, 5), kBlue)) << "the marker is under the sky either way";
        if (c.skyAtTheBottom)
            EXPECT_TRUE(near(fresh.pixel(50, 199), kRed)) << "the sky shows where uncovered";
        else
            EXPECT_TRUE(near(fresh.pixel(100, 100), kWhite, 2));
    }
}

// Rasterised ahead on the game's side, the first picture's art needs no raster when drawn.
TEST_F(SdlRendererTest, PreparedSpritesAreAdoptedAndNotRasterisedAgain) {
    DrawList list = blankList(200, 200);
    list.commands = {sprite("test/split", {0, 0, 190, 190}), sprite("ui/coin", {10, 10, 40, 40}),
                     sprite("test/white", {-500, 0, 100, 100}), sprite("test/none", {0, 0, 10, 10})};
    SpriteInfo info(test::fixtureArt());
    // Prepares from the art folder and the list alone, with no renderer involved.
    std::vector<PreparedSprite> prepared = SpriteTextureCache::prepare(info, list);
    ASSERT_EQ(prepared.size(), 2u) << "off the picture or missing: not prepared";
    // An empty frame comes first, so the writer has a renderer that can adopt the sprites, and it
    // adds no raster of its own.
    ASSERT_TRUE(writer.render(blankList(200, 200))) << writer.error();
    writer.renderer()->adoptSprites(std::move(prepared));
    const std::size_t adopted = writer.renderer()->sprites().rasterCount();
    EXPECT_EQ(adopted, 2u);
    ASSERT_TRUE(writer.render(list)) << writer.error();
    // Both visible sprites are drawn at the sizes they were prepared for, so the count stays at 2.
    // The one off the picture and the missing one add nothing.
    EXPECT_EQ(writer.renderer()->sprites().rasterCount(), adopted);
    // The coin ends at y = 50, so this pixel belongs to the left, red half of the large sprite.
    EXPECT_TRUE(near(writer.pixel(30, 150), kRed));
}

TEST_F(SdlRendererTest, CommandsDrawInOrder) {
    DrawRect under;
    under.rect = {0, 0, 100, 100};
    under.color = kRed;
    DrawRect over = under;
    over.rect = {50, 50, 100, 100};
    over.color = kBlue;
    render({under, over});
    // The rectangles overlap from 50 to 99 both ways, and there the later command wins.
    EXPECT_TRUE(near(writer.pixel(75, 75), kBlue));
    EXPECT_TRUE(near(writer.pixel(25, 25), kRed));
}

}  // namespace
}  // namespace platform
