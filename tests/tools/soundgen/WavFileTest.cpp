// The writer's header and sample coding, read back by the tests' own parser.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "tests/tools/soundgen/WavReader.h"
#include "tools/soundgen/WavFile.h"

namespace soundgen::testing {
namespace {

TEST(WavFile, WritesAHeaderAndSamplesThatReadBack) {
    const Clip clip{22050, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f}};
    const std::vector<std::uint8_t> bytes = encodeWav(clip);
    ASSERT_EQ(bytes.size(), 44u + 10u);
    const WavData wav = parseWav(bytes);
    ASSERT_EQ(wav.error, "");
    EXPECT_EQ(wav.sampleRate, 22050u);
    EXPECT_EQ(wav.byteRate, 44100u);
    ASSERT_EQ(wav.samples.size(), 5u);
    const float expected[] = {0.0f, 16384 / 32768.0f, -16384 / 32768.0f, 32767 / 32768.0f, -32767 / 32768.0f};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(wav.samples[i], expected[i]) << i;
}

TEST(WavFile, ClampsOutOfRangeSamples) {
    // Regression: samples past full scale wrapped round to the opposite sign, a loud crack.
    const Clip clip{44100, {1.7f, -3.0f, std::numeric_limits<float>::quiet_NaN()}};
    const WavData wav = parseWav(encodeWav(clip));
    ASSERT_EQ(wav.error, "");
    ASSERT_EQ(wav.samples.size(), 3u);
    EXPECT_GT(wav.samples[0], 0.99f);
    EXPECT_LT(wav.samples[1], -0.99f);
    EXPECT_EQ(wav.samples[2], 0.0f);
}

TEST(WavFile, ReportsAFileThatCannotBeWritten) {
    std::string error;
    EXPECT_FALSE(writeWav("/nonexistent/dir/x.wav", Clip{44100, {0.0f}}, error));
    EXPECT_EQ(error, "cannot write /nonexistent/dir/x.wav");
}

}  // namespace
}  // namespace soundgen::testing
