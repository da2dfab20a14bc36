/*
 * Turns a clip into a handful of numbers: analyse() hands the samples to separate helpers and
 * gathers the results in a ClipStats. Brightness comes from Fourier transforms of overlapping
 * frames across the whole clip, pitch from comparing the loudest stretch with delayed copies of
 * itself, and loudness from an RMS taken after two filters. Pitch and loudness share one sliding
 * search for the loudest window. Empty or silent samples give zero for level, spectrum and pitch
 * instead of a division by zero.
 */
#include "tools/soundgen/Analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "tools/soundgen/Biquad.h"

namespace soundgen {
namespace {
constexpr std::size_t kFrame = 2048;

// In-place radix-2 transform without scaling. The size must be a power of two, since both the
// reordering and the doubling block length depend on it; kFrame meets this.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the input into bit-reversed order by counting j from its top bit down: with n = 8, i =
    // 1 pairs with j = 4 and i = 3 with j = 6. Swapping only when i < j keeps a pair from being
    // swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

struct Spectrum {
    double centroidHz = 0.0;
    double highShare = 0.0;
};

Spectrum spectrumOf(std::span<const float> samples, int sampleRate) {
    std::vector<double> window(kFrame);
    // The Hann window fades both frame edges, which limits leakage between bins; frames advance by
    // half their length, so sound faded at one edge sits near the middle of a neighbouring frame.
    for (std::size_t i = 0; i < kFrame; ++i)
        window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kFrame);
    std::vector<std::complex<double>> bins(kFrame);
    double total = 0.0, weighted = 0.0, high = 0.0;
    const double binHz = static_cast<double>(sampleRate) / kFrame;
    for (std::size_t start = 0; start < samples.size(); start += kFrame / 2) {
        for (std::size_t i = 0; i < kFrame; ++i) {
            const std::size_t at = start + i;
            bins[i] = at < samples.size() ? samples[at] * window[i] : 0.0;
        }
        fft(bins);
        // Bin 0 is left out because it holds the constant offset, and the upper half because it
        // mirrors the lower for real input.
        for (std::size_t k = 1; k < kFrame / 2; ++k) {
            const double energy = std::norm(bins[k]);
            const double f = static_cast<double>(k) * binHz;
            total += energy;
            weighted += energy * f;
            if (f > kHighBand) high += energy;
        }
    }
    if (total <= 0.0) return {};
    return {weighted / total, high / total};
}

std::size_t loudestWindowStart(std::span<const float> samples, std::size_t window) {
    if (samples.size() <= window) return 0;
    double sum = 0.0;
    for (std::size_t i = 0; i < window; ++i) sum += samples[i] * samples[i];
    double best = sum;
    std::size_t bestStart = 0;
    for (std::size_t i = window; i < samples.size(); ++i) {
        // Slides the window by one sample, adding the newcomer and dropping the oldest: with
        // window = 3, i = 3 drops sample 0 and the start becomes 1. On a tie the earliest window
        // stays.
        sum += samples[i] * samples[i] - samples[i - window] * samples[i - window];
        if (sum > best) {
            best = sum;
            bestStart = i + 1 - window;
        }
    }
    return bestStart;
}

// Normalised autocorrelation of the loudest 100 ms; the first strong peak is the period.
double pitchOf(std::span<const float> samples, int sampleRate) {
    const auto window = std::min(samples.size(), static_cast<std::size_t>(0.1 * sampleRate));
    const auto part = samples.subspan(loudestWindowStart(samples, window), window);
    // Lags are periods in samples, so these bounds hold the pitch to about 50 to 2500 Hz; at 48000
    // samples per second they are 19 and 960.
    const auto minLag = static_cast<std::size_t>(sampleRate / 2500.0);
    const auto maxLag = std::min(part.size() / 2, static_cast<std::size_t>(sampleRate / 50.0));
    if (maxLag <= minLag) return 0.0;
    std::vector<double> score(maxLag + 1, 0.0);
    double best = 0.0;
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        double cross = 0.0, e1 = 0.0, e2 = 0.0;
        for (std::size_t i = 0; i + lag < part.size(); ++i) {
            cross += part[i] * part[i + lag];
            e1 += part[i] * part[i];
            e2 += part[i + lag] * part[i + lag];
        }
        score[lag] = e1 > 0.0 && e2 > 0.0 ? cross / std::sqrt(e1 * e2) : 0.0;
        best = std::max(best, score[lag]);
    }
    if (best < 0.5) return 0.0;  // noise: no period worth naming
    // A tone also matches itself at two or three periods, so the first peak within 90% of the best
    // is taken, not the highest, which could read an octave low. The end lags are skipped because
    // the test needs both neighbours.
    for (std::size_t lag = minLag + 1; lag < maxLag; ++lag) {
        const bool localPeak = score[lag] >= score[lag - 1] && score[lag] >= score[lag + 1];
        if (localPeak && score[lag] >= 0.9 * best)
            return static_cast<double>(sampleRate) / static_cast<double>(lag);
    }
    return 0.0;
}
}  // namespace

double rms(std::span<const float> samples) {
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

double loudestWindowRms(std::span<const float> samples, int sampleRate, double windowSeconds) {
    const auto window = std::max<std::size_t>(1, static_cast<std::size_t>(windowSeconds * sampleRate));
    // A clip shorter than the window is averaged over its own length, not padded with silence.
    const std::size_t size = std::min(window, samples.size());
    return rms(samples.subspan(loudestWindowStart(samples, size), size));
}

double loudness(std::span<const float> samples, int sampleRate) {
    Biquad rumbleCut(Biquad::Kind::Highpass, 38.0, 0.5, sampleRate);
    Biquad presence(Biquad::Kind::HighShelf, 1500.0, 0.7071, sampleRate, 4.0);
    std::vector<float> weighted(samples.begin(), samples.end());
    for (float& s : weighted) s = presence.process(rumbleCut.process(s));
    return loudestWindowRms(weighted, sampleRate, 0.1);
}

// The floor keeps silence finite, at -180 dB.
double decibels(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

ClipStats analyse(const Clip& clip) {
    ClipStats stats;
    const std::span<const float> s = clip.samples;
    stats.seconds = clip.seconds();
    double sum = 0.0;
    for (float v : s) {
        stats.peak = std::max(stats.peak, static_cast<double>(std::abs(v)));
        sum += v;
        if (std::abs(v) >= 32767.0f / 32768.0f) ++stats.clipped;
    }
    stats.dcOffset = s.empty() ? 0.0 : sum / static_cast<double>(s.size());
    stats.rms = rms(s);
    stats.loudness = loudness(s, clip.sampleRate);
    const Spectrum spectrum = spectrumOf(s, clip.sampleRate);
    stats.centroidHz = spectrum.centroidHz;
    stats.highShare = spectrum.highShare;
    stats.pitchHz = pitchOf(s, clip.sampleRate);
    return stats;
}

}  // namespace soundgen
