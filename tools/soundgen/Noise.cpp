#include "tools/soundgen/Noise.h"

#include "tools/soundgen/Rng.h"

namespace soundgen {
namespace {
constexpr std::size_t kRetuneEvery = 32;  // samples between filter updates
}

std::vector<float> renderNoise(const NoiseSpec& spec, int sampleRate) {
    const auto count = static_cast<std::size_t>(spec.seconds * sampleRate);
    std::vector<float> out(count);
    Rng rng(spec.seed);
    Biquad first;
    Biquad second;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        if (i % kRetuneEvery == 0) {
            first.tune(spec.filter, spec.frequency.at(t), spec.q.at(t), sampleRate);
            second.tune(spec.filter, spec.frequency.at(t), spec.q.at(t), sampleRate);
        }
        float s = first.process(static_cast<float>(rng.bipolar()));
        if (spec.steep) s = second.process(s);
        out[i] = static_cast<float>(s * spec.amplitude.at(t));
    }
    return out;
}

}  // namespace soundgen
