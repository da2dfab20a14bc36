/*
 * Runs writeGallery over fixture folders and checks its result: page paths, picture count,
 * problems and error text. The written pages are loaded back with SDL_image to show that they are
 * real pictures. The fixture gives each test an emptied output folder of its own. A separate
 * sample frame goes from a DrawList through PngWriter, is probed by pixel and stays on disk.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/sdl/Gallery.h"
#include "platform/sdl/PngWriter.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class GalleryTest : public ::testing::Test {
protected:
    // The drivers are named before anything in the test can start SDL. The folder carries the
    // running test's name, so tests do not read each other's pages.
    void SetUp() override {
        test::useDummyDrivers();
        out = fs::path(FARM_BINARY_DIR) / "test-gallery" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Pages left by an earlier run would let a test pass without writing anything.
        fs::remove_all(out);
        fs::create_directories(out);
    }

    GalleryDef def(const std::string& artDir) const {
        GalleryDef d;
        d.artDir = artDir;
        d.fontDir = test::fontDir();
        return d;
    }

    // IMG_Load gives null for a file it cannot read, so the result then tests false.
    static SurfacePtr load(const std::string& path) { return SurfacePtr(IMG_Load(path.c_str())); }

    fs::path out;
};

TEST_F(GalleryTest, DrawsEveryPictureOnOneSheet) {
    const GalleryResult r = writeGallery(def(test::fixtureArt()), (out / "gallery.png").string());
    // problems[0] is read only when there is one, as a failure may carry an error text alone.
    ASSERT_TRUE(r.ok()) << r.error << (r.problems.empty() ? "" : r.problems[0]);
    EXPECT_EQ(r.pictures, 6);
    ASSERT_EQ(r.pages.size(), 1u);
    const SurfacePtr sheet = load(r.pages[0]);
    ASSERT_TRUE(sheet) << IMG_GetError();
    // Six pictures ask for more than 768 px here, over 128 px each if they share a row.
    EXPECT_GT(sheet->w, 6 * 128);
}

TEST_F(GalleryTest, SplitsIntoNumberedPages) {
    GalleryDef d = def(test::fixtureArt());
    d.columns = 2;
    d.rowsPerPage = 1;
    const GalleryResult r = writeGallery(d, (out / "sheet.png").string());
    ASSERT_TRUE(r.ok()) << r.error;
    // Two columns and one row hold two pictures a page, so 6 / 2 = 3 pages.
    ASSERT_EQ(r.pages.size(), 3u);
    EXPECT_EQ(fs::path(r.pages[0]).filename(), "sheet.png");
    // The first page keeps the given name and later ones add their position counted from 1, so
    // index 2 ends in -3.
    EXPECT_EQ(fs::path(r.pages[2]).filename(), "sheet-3.png");
    for (const std::string& page : r.pages) EXPECT_TRUE(load(page)) << page;
}

TEST_F(GalleryTest, NamesThePicturesThatDoNotLoadAndStillWritesTheSheet) {
    const GalleryResult r = writeGallery(def(test::fixtureDir() + "/bad-art"), (out / "bad.png").string());
    // Pictures that do not load go to problems and leave error empty.
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.pictures, 3);
    ASSERT_EQ(r.problems.size(), 2u);
    EXPECT_NE(r.problems[0].find("nosize.svg"), std::string::npos) << r.problems[0];
    EXPECT_NE(r.problems[1].find("notsvg.svg"), std::string::npos) << r.problems[1];
    EXPECT_TRUE(load((out / "bad.png").string()));
}

TEST_F(GalleryTest, AMissingFolderIsAnError) {
    const GalleryResult r = writeGallery(def("/nonexistent/art"), (out / "none.png").string());
    EXPECT_NE(r.error.find("/nonexistent/art"), std::string::npos) << r.error;
    EXPECT_TRUE(r.pages.empty());
}

// A frame like the game's: sprites, a Vietnamese text with an outline and a bar at 60 %, saved
// as build/screenshots/sample_frame.png for looking at.
TEST(SampleFrame, SavesAFrameAsPng) {
    test::useDummyDrivers();
    DrawList list = test::blankList(480, 270, {120, 180, 90, 255});
    DrawRect panel;
    panel.rect = {20, 20, 440, 230};
    panel.color = {250, 240, 215, 235};
    panel.radiusPx = 18;
    list.commands.push_back(panel);
    list.commands.push_back(test::sprite("ui/coin", {40, 40, 64, 64}));
    DrawSprite turned = test::sprite("ui/coin", {120, 48, 48, 48}, {255, 200, 200, 255});
    turned.rotationDeg = 30;
    list.commands.push_back(turned);
    DrawText title;
    title.text = "Không đủ vàng";
    title.bold = true;
    title.sizePx = 24;
    title.color = {255, 255, 255, 255};
    title.outline = {90, 50, 20, 255};
    title.box = {170, 40, 230, 64};
    list.commands.push_back(title);
    DrawText body;
    body.text = "Hãy hoàn thành hướng dẫn để nhận quà ở Giếng nước";
    body.sizePx = 18;
    body.color = {60, 40, 20, 255};
    body.box = {40, 120, 400, 60};
    body.wrap = true;
    list.commands.push_back(body);
    DrawRect track;
    // The track has the same rectangle as the bar and is pushed first, so it shows wherever the
    // bar's fill stops.
    track.rect = {40, 196, 400, 34};
    track.color = {70, 60, 50, 255};
    track.radiusPx = 17;
    list.commands.push_back(track);
    DrawSprite bar = test::sprite("ui/bar", {40, 196, 400, 34});
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0.6f;
    list.commands.push_back(bar);
    DrawSprite timer = test::sprite("ui/coin", {404, 48, 44, 44}, {120, 200, 255, 255});
    timer.fill = FillMethod::Radial360;
    timer.fillAmount = 0.6f;
    list.commands.push_back(timer);

    const fs::path dir = fs::path(FARM_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    PngWriter writer(test::fixtureRendererDef());
    ASSERT_TRUE(writer.write(list, (dir / "sample_frame.png").string())) << writer.error();
    // The bar shows green up to 60 % of its width and the dark track after it.
    const Color filled = writer.pixel(40 + 230, 213), empty = writer.pixel(40 + 250, 213);
    EXPECT_GT(filled.g, filled.r + 40);
    EXPECT_TRUE(test::near(empty, track.color, 12));
    const SurfacePtr saved(IMG_Load((dir / "sample_frame.png").string().c_str()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->w, 480);
}

}  // namespace
}  // namespace platform
