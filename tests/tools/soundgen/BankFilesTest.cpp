// Every sound the bank names, as the build wrote it: a sound WAV master, the right length, audible,
// unclipped, centred, and starting and ending in silence; shipped compressed at the same length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/audio/OggLength.h"
#include "tests/tools/soundgen/BuiltBank.h"
#include "tools/soundgen/Analysis.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/WavFile.h"

namespace soundgen::testing {
namespace {

// Several effects may share a file, so repeats are dropped and the order of first appearance is
// kept. Calls return the same order, which lets a test match results to files by index.
std::vector<std::string> effectFiles() {
    std::vector<std::string> files;
    for (const BankEntry& e : builtBank().effects)
        if (std::find(files.begin(), files.end(), e.file) == files.end()) files.push_back(e.file);
    return files;
}

TEST(BankFiles, EveryFileIsA16BitMonoPcmWav) {
    // With an empty bank the loop would check nothing and the test would still pass.
    ASSERT_FALSE(builtBank().files().empty());
    for (const std::string& file : builtBank().files()) {
        SCOPED_TRACE(file);
        const WavData& wav = builtWav(file);
        // Stops at the first unreadable file, as its header fields would mean nothing.
        ASSERT_EQ(wav.error, "") << builtMasterPath(file);
        EXPECT_EQ(wav.format, 1);
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bitsPerSample, 16);
        EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << wav.sampleRate;
        // One channel of two bytes makes 2 bytes per frame, and the byte rate is that times the
        // sample rate.
        EXPECT_EQ(wav.blockAlign, 2);
        EXPECT_EQ(wav.byteRate, wav.sampleRate * 2);
    }
}

TEST(BankFiles, EffectsAreShortAudibleUnclippedAndCentred) {
    for (const std::string& file : effectFiles()) {
        SCOPED_TRACE(file);
        const WavData& wav = builtWav(file);
        ASSERT_EQ(wav.error, "");
        const ClipStats s = analyse(clipOf(wav));
        EXPECT_GE(s.seconds, 0.1);
        EXPECT_LE(s.seconds, 1.5);
        EXPECT_GT(decibels(s.loudness), -30.0) << "too quiet to hear";
        EXPECT_EQ(s.clipped, 0u);
        EXPECT_LT(s.peak, 0.95);
        EXPECT_LT(std::abs(s.dcOffset), 0.002);
    }
}

TEST(BankFiles, EffectsFadeInAndOutSoTheyDoNotClick) {
    for (const std::string& file : effectFiles()) {
        SCOPED_TRACE(file);
        const std::vector<float>& s = builtWav(file).samples;
        // Comes before front and back, which need a non-empty vector, and before the loop, which
        // reads 44 samples from either end.
        ASSERT_GT(s.size(), 100u);
        EXPECT_LT(std::abs(s.front()), 1e-3f);
        EXPECT_LT(std::abs(s.back()), 1e-3f);
        // The first and last millisecond stay well under the sound's peak.
        const float peak =
            *std::max_element(s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
        // At 44100 samples per second, 44 samples are about one millisecond. The peak is found by
        // magnitude but keeps its sign, so its absolute value is taken here.
        for (std::size_t i = 0; i < 44; ++i) {
            EXPECT_LT(std::abs(s[i]), 0.5f * std::abs(peak)) << "sample " << i;
            EXPECT_LT(std::abs(s[s.size() - 1 - i]), 0.5f * std::abs(peak)) << "sample -" << i;
        }
    }
}

TEST(BankFiles, NoEffectIsMuchLouderThanTheOthers) {
    std::vector<double> loudness;
    for (const std::string& file : effectFiles())
        loudness.push_back(decibels(analyse(clipOf(builtWav(file))).loudness));
    ASSERT_FALSE(loudness.empty());
    // A copy is sorted, because the original must stay in file order for the check by index below.
    // With an even count the upper of the two middle values serves as the median.
    std::vector<double> sorted = loudness;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const std::vector<std::string> files = effectFiles();
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_NEAR(loudness[i], median, 3.0) << files[i];
}

TEST(BankFiles, TheBuildWroteWhatTheGeneratorMakesNow) {
    // Same bytes from a second, in-process run: the output is deterministic and current.
    for (const std::string& file : effectFiles()) {
        SCOPED_TRACE(file);
        const std::optional<Clip> clip = synthesise(masterWavName(file));
        ASSERT_TRUE(clip.has_value());
        // Compared inside EXPECT_TRUE, so a mismatch does not print two whole files.
        EXPECT_TRUE(encodeWav(*clip) == readFile(builtMasterPath(file)));
    }
}

TEST(BankFiles, EveryShippedFileIsOggVorbisAsLongAsItsMaster) {
    std::uintmax_t shippedBytes = 0, masterBytes = 0;
    for (const std::string& file : builtBank().files()) {
        SCOPED_TRACE(file);
        const WavData& wav = builtWav(file);
        ASSERT_EQ(wav.error, "");
        const auto shipped = platform::oggVorbisLengthMicros(shippedSoundPath(file).string());
        ASSERT_TRUE(shipped.has_value()) << shippedSoundPath(file);
        // Multiplying before dividing keeps the precision: 22050 samples at 44100 give 500,000
        // microseconds. The 64-bit cast leaves room for the product, and any remainder is cut off.
        EXPECT_EQ(*shipped, static_cast<std::int64_t>(wav.samples.size()) * 1'000'000 / wav.sampleRate);
        shippedBytes += std::filesystem::file_size(shippedSoundPath(file));
        masterBytes += std::filesystem::file_size(builtMasterPath(file));
    }
    // The shortest clips are mostly the codec's header; the bank as a whole shrinks a lot.
    EXPECT_LT(shippedBytes, masterBytes / 8);
}

TEST(BankFiles, EightDifferentBirds) {
    std::vector<std::vector<float>> birds;
    // The birds are found by position, 10 to 17 in the list of effects, so moving entries in the
    // bank changes what is tested. A shorter list makes at() throw, which fails the test.
    for (int index = 10; index <= 17; ++index) {
        const std::string& file = builtBank().effects.at(static_cast<std::size_t>(index)).file;
        // Each bird is compared with those before it, which covers all 28 pairs.
        for (const auto& other : birds) EXPECT_NE(builtWav(file).samples, other) << file;
        birds.push_back(builtWav(file).samples);
    }
}

}  // namespace
}  // namespace soundgen::testing
