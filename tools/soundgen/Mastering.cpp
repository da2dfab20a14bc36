/*
 * Finishes a clip in place: the DC offset goes first, and one gain for the whole clip comes last.
 * An offset left in would count towards the measured level and the peak, and fading after the gain
 * would change the level just set. Effects get faded ends, while loops get a filter warmed up on
 * their own samples.
 */
#include "tools/soundgen/Mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "tools/soundgen/Analysis.h"

namespace soundgen {
namespace {
constexpr double kDcCutoff = 20.0;  // Hz

class DcBlocker {
public:
    // The closer the pole is to 1, the lower the cutoff; at 44100 Hz it is about 0.99715.
    explicit DcBlocker(int sampleRate) : pole_(1.0 - 2.0 * std::numbers::pi * kDcCutoff / sampleRate) {}
    float process(float x) {
        // The difference of inputs cancels a constant offset, and the feedback gives back the lows
        // above the cutoff.
        const double y = x - prevIn_ + pole_ * prevOut_;
        prevIn_ = x;
        prevOut_ = y;
        return static_cast<float>(y);
    }

private:
    double pole_;
    double prevIn_ = 0.0, prevOut_ = 0.0;
};

void removeDc(std::span<float> samples, int sampleRate) {
    DcBlocker blocker(sampleRate);
    for (float& s : samples) s = blocker.process(s);
}

void removeDcLooped(std::span<float> samples, int sampleRate) {
    DcBlocker blocker(sampleRate);
    // The filter then enters the second lap with the memory of the loop's end, so its start-up
    // does not leave a jump at the seam.
    for (float s : samples) blocker.process(s);  // settle on a first lap
    for (float& s : samples) s = blocker.process(s);
}

void fadeEnds(std::span<float> samples, int sampleRate, double fadeIn, double fadeOut) {
    const std::size_t n = samples.size();
    // Capped at the clip's length; in a very short clip the two ramps overlap and multiply.
    const auto in = std::min(n, static_cast<std::size_t>(fadeIn * sampleRate));
    const auto out = std::min(n, static_cast<std::size_t>(fadeOut * sampleRate));
    // Raised-cosine ramps that reach exactly zero on the first and the last sample.
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(in)));
    for (std::size_t i = 0; i < out; ++i)
        samples[n - 1 - i] *= static_cast<float>(
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(out)));
}

// Scales so the loudness measure hits `loudness` unless that would push a peak past `ceiling`.
void level(std::span<float> samples, double measuredLoudness, double loudness, double ceiling) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // Silence has no level to scale to and would divide by zero, so it stays as it is.
    if (peak <= 0.0f || measuredLoudness <= 0.0) return;
    // With a measured 0.05, a target of 0.158 asks for a gain of 3.16; a peak of 0.4 under a
    // ceiling of 0.891 allows 2.23, so the clip stays below the target.
    const double gain = std::min(loudness / measuredLoudness, ceiling / peak);
    for (float& s : samples) s = static_cast<float>(s * gain);
}

}  // namespace

void finishEffect(Clip& clip) {
    removeDc(clip.samples, clip.sampleRate);
    fadeEnds(clip.samples, clip.sampleRate, kEffectFadeIn, kEffectFadeOut);
    level(clip.samples, loudness(clip.samples, clip.sampleRate), kEffectLoudness, kEffectCeiling);
}

void finishLoop(Clip& clip) {
    removeDcLooped(clip.samples, clip.sampleRate);
    level(clip.samples, rms(clip.samples), kMusicLoudness, kMusicCeiling);
}

}  // namespace soundgen
