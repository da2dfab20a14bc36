// Putting sounds together: effects grow as parts are mixed in, loops wrap their tails round, and
// the finishing steps level and fade without touching a loop's seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/Analysis.h"
#include "tools/soundgen/Clip.h"
#include "tools/soundgen/Mastering.h"
#include "tools/soundgen/Reverb.h"

namespace soundgen {
namespace {

float peakOf(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::abs(v));
    return peak;
}

TEST(Mixing, AnEffectGrowsToHoldWhatIsMixedIn) {
    Clip clip{100, {1.0f, 1.0f}};
    clip.mix(0.01, std::vector<float>{0.5f, 0.5f, 0.5f}, 2.0f);
    EXPECT_EQ(clip.samples, (std::vector<float>{1.0f, 2.0f, 1.0f, 1.0f}));
}

TEST(Mixing, ALoopWrapsATailPastItsEndBackToItsStart) {
    // Regression: tails that ran past the end were dropped, so every repeat began with a gap.
    Clip loop{100, std::vector<float>(4, 0.0f)};
    loop.mixWrapped(2, std::vector<float>{1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
    EXPECT_EQ(loop.samples, (std::vector<float>{3.0f, 4.0f, 1.0f + 5.0f, 2.0f}));
    loop.mixWrapped(9, std::vector<float>{1.0f});  // starts past the end: counts round the loop
    EXPECT_EQ(loop.samples[1], 5.0f);
}

TEST(Mixing, ReverbOfALoopRingsFromItsEndIntoItsStart) {
    std::vector<float> loop(20000, 0.0f);
    loop[loop.size() - 100] = 1.0f;  // one click just before the end
    Reverb room(kSampleRate);
    const std::vector<float> wet = room.processLoop(loop);
    const std::span<const float> start(wet.data(), 4000);
    EXPECT_GT(rms(start), 1e-3) << "the echo of the end is heard at the start";
}

TEST(Mixing, FinishingAnEffectLevelsItFadesItAndRemovesDc) {
    Clip clip;
    for (int i = 0; i < 22050; ++i)
        clip.samples.push_back(0.3f + 3.0f * static_cast<float>(std::sin(i * 0.05)));  // loud, off centre
    finishEffect(clip);
    EXPECT_LE(peakOf(clip.samples), kEffectCeiling + 1e-6);
    EXPECT_NEAR(loudness(clip.samples, clip.sampleRate), kEffectLoudness, 0.01);
    EXPECT_EQ(clip.samples.front(), 0.0f);
    EXPECT_EQ(clip.samples.back(), 0.0f);
    const ClipStats s = analyse(clip);
    EXPECT_LT(std::abs(s.dcOffset), 0.005);
}

TEST(Mixing, APeakyEffectIsHeldUnderTheCeiling) {
    Clip clip{kSampleRate, std::vector<float>(4410, 0.0f)};
    clip.samples[2000] = 0.05f;  // a lone tick: quiet by loudness, so the ceiling decides the gain
    finishEffect(clip);
    EXPECT_NEAR(peakOf(clip.samples), kEffectCeiling, 0.01);
}

TEST(Mixing, FinishingALoopKeepsItsEndsJoined) {
    Clip loop;
    const std::size_t n = 44100;
    for (std::size_t i = 0; i < n; ++i)  // a whole number of cycles: the end meets the start
        loop.samples.push_back(
            static_cast<float>(std::sin(2.0 * std::numbers::pi * 100.0 * static_cast<double>(i) / n)));
    finishLoop(loop);
    EXPECT_NEAR(rms(loop.samples), kMusicLoudness, 0.005);
    const float step = std::abs(loop.samples.front() - loop.samples.back());
    EXPECT_LT(step, 2.0f * std::abs(loop.samples[1] - loop.samples[0]) + 1e-4f);
    EXPECT_NE(loop.samples.front(), 0.0f);  // not faded
}

}  // namespace
}  // namespace soundgen
