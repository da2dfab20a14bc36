/*
 * Renders a voice as a sum of harmonics of one gliding pitch, plus noise through a bank of
 * bandpass filters. The costly harmonic weights are worked out at both ends of a short block and
 * blended in between, while pitch, phase and loudness move on every sample. Phase, filter memory
 * and the random wanders carry over from block to block, so blocks join without a restart. The
 * noise and both wanders take their seeds from the definition's one seed.
 */
#include "tools/soundgen/FormantVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/Biquad.h"
#include "tools/soundgen/Rng.h"

namespace soundgen {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kHighestHarmonic = 8000.0;
constexpr std::size_t kBlock = 64;  // samples between updates of the harmonic weights

// Level of one resonance at `f`: a bell curve of the given width that never drops to zero, so the
// whole spectrum stays connected like a real vocal tract.
double resonance(double f, double centre, double width) {
    // `width` is the full width at half height: at centre + width / 2, x is 1 and the result 0.5.
    // The floor of 1 avoids dividing by zero for a zero width.
    const double x = (f - centre) / std::max(width * 0.5, 1.0);
    return 1.0 / (1.0 + x * x);
}

// Slow random wander in [-1, 1], new targets about every 15 ms.
class Wander {
public:
    // A one-pole smoother chases the targets, faster for a higher `rate`. At 44100 Hz a target
    // holds for 44100 / 66 = 668 samples.
    explicit Wander(std::uint64_t seed, double rate, int sampleRate)
        : rng_(seed), coef_(1.0 - std::exp(-kTwoPi * rate / sampleRate)), holdSamples_(sampleRate / 66) {}
    double next() {
        // The hold starts at 0, so the first call already draws a target, while the value itself
        // eases away from 0.
        if (--hold_ <= 0) {
            target_ = rng_.bipolar();
            hold_ = holdSamples_;
        }
        value_ += (target_ - value_) * coef_;
        return value_;
    }

private:
    Rng rng_;
    double coef_;
    int holdSamples_;
    double target_ = 0.0, value_ = 0.0;
    int hold_ = 0;
};
}  // namespace

std::vector<float> renderVoice(const VoiceDef& def, int sampleRate) {
    const auto count = static_cast<std::size_t>(def.seconds * sampleRate);
    std::vector<float> out(count);
    Rng noise(def.seed);
    Wander pitchWander(def.seed * 3 + 1, 25.0, sampleRate);
    Wander loudWander(def.seed * 5 + 2, 60.0, sampleRate);
    std::vector<Biquad> breathFilters(def.formants.size());

    std::vector<double> weightFrom, weightTo;  // harmonic weights at the block's start and end
    auto weightsAt = [&](double t, double f0, std::vector<double>& w) {
        // A 120 Hz pitch gives 66 harmonics below the limit. A pitch above the limit still gets
        // one.
        const auto harmonics = static_cast<std::size_t>(std::max(1.0, kHighestHarmonic / f0));
        w.assign(harmonics, 0.0);
        for (std::size_t k = 0; k < harmonics; ++k) {
            const double f = f0 * static_cast<double>(k + 1);
            double shape = 0.02;  // a little of everything, so gaps between formants are not dead
            for (const Formant& fm : def.formants)
                shape += fm.level.at(t) * resonance(f, fm.frequency.at(t), fm.bandwidth.at(t));
            w[k] = shape / std::pow(static_cast<double>(k + 1), def.tilt);
        }
    };

    double phase = 0.0;
    for (std::size_t blockStart = 0; blockStart < count; blockStart += kBlock) {
        const double t0 = static_cast<double>(blockStart) / sampleRate;
        const double t1 = static_cast<double>(blockStart + kBlock) / sampleRate;
        weightsAt(t0, def.pitch.at(t0), weightFrom);
        weightsAt(t1, def.pitch.at(t0), weightTo);  // same pitch: both ends weigh the same harmonics
        // Q is centre over bandwidth, so 600 Hz with a 120 Hz band gives 5. The filters are set
        // once per block, from its start time, and are not blended like the weights.
        for (std::size_t b = 0; b < def.formants.size(); ++b)
            breathFilters[b].tune(Biquad::Kind::Bandpass, def.formants[b].frequency.at(t0),
                                  def.formants[b].frequency.at(t0) / def.formants[b].bandwidth.at(t0),
                                  sampleRate);
        const std::size_t blockEnd = std::min(count, blockStart + kBlock);
        for (std::size_t i = blockStart; i < blockEnd; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            const double mixToEnd = static_cast<double>(i - blockStart) / kBlock;
            const double vibrato = def.vibratoDepth.at(t) * std::sin(kTwoPi * def.vibratoRate * t);
            const double f0 = def.pitch.at(t) * (1.0 + vibrato + def.jitter * pitchWander.next());
            // Summing small steps, rather than multiplying pitch by time, keeps the wave
            // continuous while the pitch moves.
            phase += kTwoPi * f0 / sampleRate;
            // Taking off a whole turn leaves every harmonic unchanged, because each is a whole
            // multiple of this phase.
            if (phase > kTwoPi) phase -= kTwoPi;

            // sin(k * phase) for every k by the Chebyshev recurrence: one sin and one cos per sample.
            const double twoCos = 2.0 * std::cos(phase);
            // The recurrence needs the two sines before the next one: sin(0) is 0 here, and
            // sin(phase) follows.
            double sPrev = 0.0;
            double s = std::sin(phase);
            double sum = 0.0;
            const std::size_t harmonics = std::min(weightFrom.size(), weightTo.size());
            for (std::size_t k = 0; k < harmonics; ++k) {
                // The weights were counted for the pitch at the block's start; vibrato, jitter or
                // a glide can lift the top harmonics past the limit within the block.
                if (f0 * static_cast<double>(k + 1) > kHighestHarmonic) break;
                sum += s * (weightFrom[k] + (weightTo[k] - weightFrom[k]) * mixToEnd);
                const double sNext = twoCos * s - sPrev;
                sPrev = s;
                s = sNext;
            }

            double breath = 0.0;
            const double breathLevel = def.breath.at(t);
            if (breathLevel > 0.0) {
                // One noise sample feeds all the filters. Without breath, no noise is drawn and
                // the filters keep their memory.
                const auto white = static_cast<float>(noise.bipolar());
                for (std::size_t b = 0; b < breathFilters.size(); ++b)
                    breath += def.formants[b].level.at(t) * breathFilters[b].process(white);
                breath *= breathLevel;
            }

            // Swings between 1 and 1 - depth: a depth of 0.4 moves the level between 1 and 0.6.
            const double tremolo =
                1.0 - def.tremoloDepth.at(t) * 0.5 * (1.0 - std::cos(kTwoPi * def.tremoloRate * t));
            // The wander's -1 to 1 becomes a factor from 1 down to 1 - roughness, so roughness
            // only ever lowers the level.
            const double flutter = 1.0 - def.roughness * 0.5 * (1.0 + loudWander.next());
            out[i] = static_cast<float>((sum + breath) * def.amplitude.at(t) * tremolo * flutter);
        }
    }
    return out;
}

}  // namespace soundgen
