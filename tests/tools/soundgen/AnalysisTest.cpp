// The measurements the other tests listen with, checked on sounds whose answer is known.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/soundgen/Analysis.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Rng.h"

namespace soundgen {
namespace {

// Makes a tone at the clip's default sample rate. The phase starts at zero, so the first sample is
// 0, and a fractional sample count is cut down.
Clip sine(double hz, double seconds, float level) {
    Clip clip;
    clip.samples.resize(static_cast<std::size_t>(seconds * clip.sampleRate));
    for (std::size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = level * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz *
                                                              static_cast<double>(i) / clip.sampleRate));
    return clip;
}

TEST(Analysis, MeasuresASineTone) {
    const ClipStats s = analyse(sine(440.0, 0.5, 0.5f));
    EXPECT_NEAR(s.seconds, 0.5, 1e-9);
    EXPECT_NEAR(s.peak, 0.5, 1e-3);
    // A sine's RMS is its level divided by the square root of 2, here about 0.354.
    EXPECT_NEAR(s.rms, 0.5 / std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(s.loudness, s.rms, 0.1 * s.rms);
    EXPECT_NEAR(s.dcOffset, 0.0, 1e-4);
    EXPECT_NEAR(s.centroidHz, 440.0, 25.0);
    EXPECT_NEAR(s.pitchHz, 440.0, 5.0);
    EXPECT_LT(s.highShare, 1e-3);
    EXPECT_EQ(s.clipped, 0u);
}

TEST(Analysis, FindsNoPitchInNoiseAndCountsClipping) {
    Clip noise;
    Rng rng(3);
    for (int i = 0; i < 22050; ++i) noise.samples.push_back(static_cast<float>(rng.bipolar()));
    // Two samples are set to full scale, one of each sign, so the count of 2 below shows that both
    // ends are checked.
    noise.samples[100] = 1.0f;
    noise.samples[200] = -1.0f;
    const ClipStats s = analyse(noise);
    EXPECT_EQ(s.pitchHz, 0.0);
    EXPECT_NEAR(s.centroidHz, 11025.0, 1000.0);  // white noise: energy spread evenly
    EXPECT_GT(s.highShare, 0.6);
    EXPECT_EQ(s.clipped, 2u);
}

TEST(Analysis, HearsHighTonesAsLouderThanLowOnesOfTheSameLevel) {
    const Clip low = sine(100.0, 0.3, 0.5f);
    const Clip high = sine(3000.0, 0.3, 0.5f);
    // Both tones have the same level, so the gap of 3 to 5 dB comes from the frequency weighting
    // alone.
    EXPECT_NEAR(decibels(loudness(high.samples, kSampleRate)) - decibels(loudness(low.samples, kSampleRate)),
                4.0, 1.0);
}

TEST(Analysis, LoudestWindowFindsABriefBurstInSilence) {
    Clip clip;
    clip.samples.assign(44100, 0.0f);
    const Clip burst = sine(1000.0, 0.05, 0.8f);
    clip.mix(0.5, burst.samples);
    // The window is as long as the burst, so the best one holds nothing but tone: 0.8 / 1.414 =
    // 0.566. Over the whole second the burst fills a twentieth, which brings the plain RMS down to
    // about 0.13.
    EXPECT_NEAR(loudestWindowRms(clip.samples, clip.sampleRate, 0.05), 0.8 / std::sqrt(2.0), 0.02);
    EXPECT_LT(rms(clip.samples), 0.2);
}

}  // namespace
}  // namespace soundgen
