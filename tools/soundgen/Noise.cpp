/*
 * Sends seeded random samples through one or two equally tuned filters in series, then through a
 * level curve. The filter settings follow their own curves, which is how the noise sweeps.
 */
#include "tools/soundgen/Noise.h"

#include "tools/soundgen/Rng.h"

namespace soundgen {
namespace {
constexpr std::size_t kRetuneEvery = 32;  // samples between filter updates
}

std::vector<float> renderNoise(const NoiseDef& def, int sampleRate) {
    const auto count = static_cast<std::size_t>(def.seconds * sampleRate);
    std::vector<float> out(count);
    Rng rng(def.seed);
    Biquad first;
    Biquad second;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The first sample already meets this test, so the filters are tuned before they process
        // anything.
        if (i % kRetuneEvery == 0) {
            first.tune(def.filter, def.frequency.at(t), def.q.at(t), sampleRate);
            second.tune(def.filter, def.frequency.at(t), def.q.at(t), sampleRate);
        }
        float s = first.process(static_cast<float>(rng.bipolar()));
        if (def.steep) s = second.process(s);
        out[i] = static_cast<float>(s * def.amplitude.at(t));
    }
    return out;
}

}  // namespace soundgen
