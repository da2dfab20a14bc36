// The background music as the build wrote it: long enough, gentle, and a loop with no seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "tests/tools/soundgen/BuiltBank.h"
#include "tools/soundgen/Analysis.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/WavFile.h"

namespace soundgen::testing {
namespace {

// Gives each test the first music entry of the bank, parsed from its master. The level, seam and
// variation tests all measure this one recording.
class MusicLoop : public ::testing::Test {
protected:
    // A fatal assertion here makes gtest skip the test body, so the tests can dereference wav_,
    // divide by its length and call front() or back() without checking again.
    void SetUp() override {
        ASSERT_FALSE(builtBank().music.empty());
        wav_ = &builtWav(builtBank().music.front().file);
        ASSERT_EQ(wav_->error, "");
        ASSERT_FALSE(wav_->samples.empty());
    }
    std::span<const float> samples() const { return wav_->samples; }
    double seconds() const { return static_cast<double>(wav_->samples.size()) / wav_->sampleRate; }
    std::size_t samplesIn(double s) const { return static_cast<std::size_t>(s * wav_->sampleRate); }

    // Not owned: points into the cache behind builtWav, which outlives the fixture.
    const WavData* wav_ = nullptr;
};

TEST_F(MusicLoop, LastsAtLeastAMinute) { EXPECT_GE(seconds(), 60.0); }

TEST_F(MusicLoop, IsTheSameOnEveryRun) {
    const std::string& file = builtBank().music.front().file;
    const std::optional<Clip> again = synthesise(masterWavName(file));
    ASSERT_TRUE(again.has_value());
    // Compares whole files byte for byte. EXPECT_TRUE on == keeps a mismatch from printing both
    // buffers.
    EXPECT_TRUE(encodeWav(*again) == readFile(builtMasterPath(file)));
}

TEST_F(MusicLoop, SitsAtAModestLevelWithoutHarshHighs) {
    const ClipStats s = analyse(clipOf(*wav_));
    EXPECT_EQ(s.clipped, 0u);
    EXPECT_LT(decibels(s.peak), -3.0);
    EXPECT_GT(decibels(s.rms), -28.0);
    EXPECT_LT(decibels(s.rms), -16.0);
    EXPECT_LT(s.centroidHz, 1500.0);
    EXPECT_LT(s.highShare, 0.01);
    EXPECT_LT(std::abs(s.dcOffset), 0.001);
}

TEST_F(MusicLoop, EndJoinsStartWithoutAJump) {
    const auto s = samples();
    std::vector<float> steps;
    steps.reserve(s.size());
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // Finds the 99.9th percentile step without a full sort: of 100,000 steps it places number
    // 99,900, with 99 at or above it. A few sharp note attacks therefore cannot raise the limit.
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000),
                     steps.end());
    const float usualLargeStep = steps[steps.size() * 999 / 1000];
    // On repeat the last sample is followed by the first, so this difference is the step heard at
    // the seam.
    EXPECT_LE(std::abs(s.front() - s.back()), usualLargeStep);
}

TEST_F(MusicLoop, KeepsPlayingThroughTheJoin) {
    // A loop that fades out and in would dip at every repeat.
    const auto s = samples();
    const double whole = rms(s);
    // A quarter of a second on each side of the join must keep at least 30% of the overall RMS.
    const std::size_t quarter = samplesIn(0.25);
    EXPECT_GT(rms(s.first(quarter)), 0.3 * whole);
    EXPECT_GT(rms(s.last(quarter)), 0.3 * whole);
}

TEST_F(MusicLoop, VariesOverTheMinuteInsteadOfRepeatingEveryFewSeconds) {
    // Compare each 4 s stretch with the one 4 s later: a short riff on repeat would match itself.
    const auto s = samples();
    const std::size_t span = samplesIn(4.0);
    int alike = 0, compared = 0;
    // Both stretches of a pair must fit. A 60 s loop gives starts at 0, 4, ... 52 s, which is 14
    // pairs and clears the minimum of 10 asserted below.
    for (std::size_t at = 0; at + 2 * span <= s.size(); at += span) {
        double diff = 0.0, energy = 0.0;
        for (std::size_t i = 0; i < span; ++i) {
            const double d = s[at + i] - s[at + span + i];
            diff += d * d;
            energy += static_cast<double>(s[at + i]) * s[at + i];
        }
        ++compared;
        // An exact repeat has a diff of 0, and a near one stays under a tenth of the energy. The
        // strict comparison means a silent stretch, with both values 0, is not counted as alike.
        if (diff < 0.1 * energy) ++alike;
    }
    ASSERT_GT(compared, 10);
    EXPECT_EQ(alike, 0);
}

}  // namespace
}  // namespace soundgen::testing
