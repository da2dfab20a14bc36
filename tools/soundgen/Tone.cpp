#include "tools/soundgen/Tone.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace soundgen {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Partials above this are left out: nothing here should sound harsh, and none may alias.
constexpr double kHighestPartial = 9000.0;
}  // namespace

std::vector<float> renderTone(const ToneDef& def, int sampleRate) {
    const auto count = static_cast<std::size_t>(def.seconds * sampleRate);
    std::vector<float> out(count);
    // The phase turns as a unit complex number; its step is worked out again only when the
    // frequency moves, so steady notes cost no trigonometry.
    std::complex<double> phase(1.0, 0.0);
    std::complex<double> step(1.0, 0.0);
    double stepFrequency = -1.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double f = def.frequency.at(t);
        if (def.vibratoRate > 0.0) f *= 1.0 + def.vibratoDepth.at(t) * std::sin(kTwoPi * def.vibratoRate * t);
        if (f != stepFrequency) {
            step = std::polar(1.0, kTwoPi * f / sampleRate);
            stepFrequency = f;
        }
        phase *= step;
        if (i % 1024 == 0) phase /= std::abs(phase);  // keep rounding from growing the radius
        // sin(k * phase) for every harmonic by the Chebyshev recurrence.
        const double twoCos = 2.0 * phase.real();
        double prev = 0.0;
        double current = phase.imag();
        double sum = 0.0;
        for (std::size_t k = 0; k < def.harmonics.size(); ++k) {
            if (f * static_cast<double>(k + 1) > kHighestPartial) break;
            sum += def.harmonics[k] * current;
            const double next = twoCos * current - prev;
            prev = current;
            current = next;
        }
        double level = def.amplitude.at(t);
        if (def.tremoloRate > 0.0)
            level *= 1.0 - def.tremoloDepth.at(t) * 0.5 * (1.0 - std::cos(kTwoPi * def.tremoloRate * t));
        out[i] = static_cast<float>(sum * level);
    }
    return out;
}

std::vector<float> renderStruck(const StruckDef& def, int sampleRate) {
    const auto count = static_cast<std::size_t>(def.seconds * sampleRate);
    std::vector<float> out(count, 0.0f);
    for (const Partial& p : def.partials) {
        const double f = def.frequency * p.ratio;
        if (f > kHighestPartial) continue;
        // A decay of "60 dB in p.decay seconds" as a per-sample factor.
        const double fall = std::exp(std::log(0.001) / (p.decay * sampleRate));
        const double step = kTwoPi * f / sampleRate;
        double level = p.level;
        for (std::size_t i = 0; i < count; ++i) {
            out[i] += static_cast<float>(level * std::sin(step * static_cast<double>(i)));
            level *= fall;
        }
    }
    const auto attackSamples = static_cast<std::size_t>(def.attack * sampleRate);
    for (std::size_t i = 0; i < attackSamples && i < count; ++i)
        out[i] *= static_cast<float>(i) / static_cast<float>(attackSamples);
    return out;
}

}  // namespace soundgen
