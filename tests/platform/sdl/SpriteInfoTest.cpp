/*
 * Checks how the native size of a picture is found, from the text of an SVG root element or from a
 * PNG header, and how SpriteInfo builds on that to turn a sprite id into a file, format and size.
 * The SVG rules are tested on strings through a table of cases, the rest on fixture files.
 * Failures come back as error texts in the result, so the tests look for the parts of the message
 * that help to find the broken file.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/render/ImageSize.h"
#include "platform/render/SpriteInfo.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace platform {
namespace {

// errorPart decides which branch the test takes: null means the text must parse to width and
// height, anything else is a piece of the expected message.
struct SvgCase {
    // Also becomes the gtest case name, so it must be unique and made of letters and digits.
    const char* name;
    const char* text;
    float width, height;  // expected; 0 when an error is expected
    const char* errorPart;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SvgCase& c, std::ostream* os) { *os << c.name; }

class SvgSizeTest : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeTest, ReadsTheRootSize) {
    const SvgCase& c = GetParam();
    // The path is just a label for messages here; the SVG text comes from the case.
    const ImageSizeResult r = parseSvgSize(c.text, "art/x.svg");
    if (c.errorPart) {
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find("art/x.svg: "), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    } else {
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_FLOAT_EQ(r.size.width, c.width);
        EXPECT_FLOAT_EQ(r.size.height, c.height);
    }
}

// The width and height attributes win over the viewBox, each side on its own: width 50 with a 20 x
// 10 box gives 50 x 10, not a height scaled to 25. Units convert at 96 pixels to the inch, so 1in
// and 72pt are both 96. In a viewBox the third and fourth numbers are the size, hence 20 x 10 for
// "-5,-5, 20,10". A > inside a comment or a quoted entity must not end the prolog early. "inf"
// reads as a number but is refused along with zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgSizeTest,
    ::testing::Values(
        SvgCase{"WidthAndHeight", R"(<svg width="300" height="34" viewBox="0 0 300 34">)", 300, 34, nullptr},
        SvgCase{"ViewBoxOnly", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 48"></svg>)", 64,
                48, nullptr},
        SvgCase{"ViewBoxWithCommas", R"(<svg viewBox="-5,-5, 20,10"/>)", 20, 10, nullptr},
        SvgCase{"SizeWinsOverViewBox", R"(<svg width="200px" height="100px" viewBox="0 0 20 10">)", 200, 100,
                nullptr},
        SvgCase{"OneSideFromViewBox", R"(<svg width="50" viewBox="0 0 20 10">)", 50, 10, nullptr},
        SvgCase{"AbsoluteUnits", R"(<svg width="1in" height="72pt">)", 96, 96, nullptr},
        SvgCase{"PercentDefersToViewBox", R"(<svg width="100%" height="100%" viewBox="0 0 30 40">)", 30, 40,
                nullptr},
        SvgCase{"SingleQuotesAndSpaces", "<svg\n  width = '12'\theight='7' >", 12, 7, nullptr},
        SvgCase{"PrologCommentsDoctype",
                "<?xml version=\"1.0\"?>\n<!-- a > b -->\n<!DOCTYPE svg [ <!ENTITY x \">\"> ]>\n<svg "
                "width=\"5\" height=\"6\">",
                5, 6, nullptr},
        SvgCase{"PrefixedRoot", R"(<svg:svg width="8" height="9">)", 8, 9, nullptr},
        SvgCase{"NoSize", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)", 0, 0,
                "neither width and height"},
        SvgCase{"NotSvg", "<html><body/></html>", 0, 0, "<html>, not <svg>"},
        SvgCase{"Empty", "", 0, 0, "no <svg> element"},
        SvgCase{"CutOff", R"(<svg width="10)", 0, 0, "cut off"},
        SvgCase{"BadWidth", R"(<svg width="wide" height="3">)", 0, 0, "bad width \"wide\""},
        SvgCase{"BadViewBox", R"(<svg viewBox="0 0 10">)", 0, 0, "bad viewBox"},
        SvgCase{"ZeroSize", R"(<svg width="0" height="10">)", 0, 0, "must be positive"},
        SvgCase{"InfiniteSize", R"(<svg width="inf" height="10">)", 0, 0, "must be positive"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SpriteInfo, FindsSvgThenPngAndCachesTheSize) {
    SpriteInfo info(test::fixtureArt());
    const SpriteInfo::Entry& bar = info.find("ui/bar");
    ASSERT_TRUE(bar.ok()) << bar.error;
    EXPECT_EQ(bar.format, SpriteInfo::Format::Svg);
    EXPECT_EQ(bar.size, (ImageSize{300, 34}));
    // Comparing addresses rather than values shows that the second lookup returns the stored
    // entry.
    EXPECT_EQ(&info.find("ui/bar"), &bar);

    const SpriteInfo::Entry& dot = info.find("test/dot");
    ASSERT_TRUE(dot.ok()) << dot.error;
    EXPECT_EQ(dot.format, SpriteInfo::Format::Png);
    EXPECT_EQ(dot.size, (ImageSize{8, 4}));
    EXPECT_EQ(info.nativeSize("test/tall"), (ImageSize{40, 100}));
}

TEST(SpriteInfo, ErrorsNameTheSpriteAndTheFile) {
    SpriteInfo info(test::fixtureDir() + "/bad-art");
    const SpriteInfo::Entry& missing = info.find("test/none");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("sprite \"test/none\""), std::string::npos) << missing.error;
    // With no file of either format, the message gives the SVG path.
    EXPECT_NE(missing.error.find("bad-art/test/none.svg"), std::string::npos) << missing.error;

    const SpriteInfo::Entry& noSize = info.find("test/nosize");
    EXPECT_FALSE(noSize.ok());
    EXPECT_NE(noSize.error.find("bad-art/test/nosize.svg: "), std::string::npos) << noSize.error;
    // nativeSize carries no message: a failed lookup is simply an empty result.
    EXPECT_FALSE(info.nativeSize("test/notsvg"));
}

// Sprite ids come from content files: none may reach outside the art folder.
TEST(SpriteInfo, RefusesIdsThatAreNotPlainPaths) {
    // Refused are empty ids, empty, "." and ".." segments, leading or trailing slashes,
    // backslashes, spaces and letters outside ASCII.
    for (const char* bad : {"", "../secret", "ui/../../etc/passwd", "/etc/passwd", "ui//bar", "ui/",
                            "ui\\bar", "ui/./bar", "ui/bar name", "ui/bär"}) {
        EXPECT_FALSE(SpriteInfo::isValidId(bad)) << bad;
        SpriteInfo info(test::fixtureArt());
        EXPECT_FALSE(info.find(bad).ok()) << bad;
        // The empty path shows that a refused id was never turned into a file name.
        EXPECT_TRUE(info.find(bad).path.empty()) << bad;
    }
    // Dots are fine inside a name, as in "c-d.e"; it is the segments made of dots alone that are
    // refused.
    for (const char* good : {"ui/bar", "crops/lua_1", "a/b/c-d.e", "single"})
        EXPECT_TRUE(SpriteInfo::isValidId(good)) << good;
}

TEST(ImageSize, ReadsThePngHeaderAndRejectsOtherFiles) {
    const ImageSizeResult dot = readPngSize(test::fixtureArt() + "/test/dot.png");
    ASSERT_TRUE(dot.ok()) << dot.error;
    EXPECT_EQ(dot.size, (ImageSize{8, 4}));
    // The file exists but has the wrong format, which must read differently from the file below
    // that can't be opened.
    const ImageSizeResult svg = readPngSize(test::fixtureArt() + "/ui/bar.svg");
    EXPECT_NE(svg.error.find("is not a PNG file"), std::string::npos) << svg.error;
    EXPECT_NE(readSvgSize(test::fixtureArt() + "/ui/none.svg").error.find("cannot be read"),
              std::string::npos);
}

}  // namespace
}  // namespace platform
