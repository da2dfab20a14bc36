/*
 * Writes small pixel buffers with writePng, then decodes the file with SDL_image and compares it
 * with the buffer, or checks the error text when the write fails.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {
namespace {

// A picture with every channel varying and a row pitch wider than its pixels, read back by
// SDL_image (libpng) byte for byte.
TEST(PngFile, ReadsBackByteForByteWithAWiderPitch) {
    // A row holds 37 * 4 = 148 bytes of pixels and 12 of padding, 160 in all.
    constexpr int kWidth = 37, kHeight = 11, kPitch = kWidth * 4 + 12;
    // The padding keeps 0xEE, so a writer that ignored the pitch would carry it into the picture
    // and fail the comparison.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kPitch * kHeight), 0xEE);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 4; ++c)
                pixels[static_cast<std::size_t>(y * kPitch + x * 4 + c)] =
                    static_cast<std::uint8_t>(x * 7 + y * 13 + c * 61);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "farm-png-file-test.png";
    std::string error;
    ASSERT_TRUE(writePng(file.string(), {pixels.data(), kWidth, kHeight, kPitch}, error)) << error;

    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine, which is the
    // order of the buffer whatever format the loader chose.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(rgba);
    ASSERT_EQ(rgba->w, kWidth);
    ASSERT_EQ(rgba->h, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        // The surface has its own pitch, which need not equal kPitch.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int i = 0; i < kWidth * 4; ++i)
            ASSERT_EQ(row[i], pixels[static_cast<std::size_t>(y * kPitch + i)])
                << "row " << y << " byte " << i;
    }
    std::filesystem::remove(file);
}

TEST(PngFile, AFolderThatIsNotThereIsReportedByName) {
    const std::uint8_t pixel[4] = {1, 2, 3, 4};
    std::string error;
    EXPECT_FALSE(writePng("/nonexistent-farm-folder/shot.png", {pixel, 1, 1, 4}, error));
    EXPECT_NE(error.find("/nonexistent-farm-folder/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
