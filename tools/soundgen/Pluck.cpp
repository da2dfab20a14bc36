#include "tools/soundgen/Pluck.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Rng.h"

namespace soundgen {

std::vector<float> renderPluck(const PluckDef& def, int sampleRate) {
    const auto count = static_cast<std::size_t>(def.seconds * sampleRate);
    std::vector<float> out(count);
    // The two-point average in the loop delays by half a sample; an all-pass takes up the fraction
    // left, so notes stay in tune high up the neck.
    const double period = sampleRate / std::max(def.frequency, 20.0);
    const auto length = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.5)));
    const double fraction = std::clamp(period - static_cast<double>(length) - 0.5, 0.01, 0.99);
    const double allpass = (1.0 - fraction) / (1.0 + fraction);

    std::vector<double> line(length);
    Rng rng(def.seed);
    double smooth = 0.0;
    const double keep = 1.0 - std::clamp(def.brightness, 0.05, 1.0);
    double mean = 0.0;
    for (double& v : line) {
        smooth = keep * smooth + (1.0 - keep) * rng.bipolar();
        v = smooth;
        mean += v;
    }
    mean /= static_cast<double>(length);
    double peak = 1e-9;
    for (double& v : line) {
        v -= mean;  // no DC trapped in the string
        peak = std::max(peak, std::abs(v));
    }
    for (double& v : line) v /= peak;

    std::size_t pos = 0;
    double apIn = 0.0, apOut = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double current = line[pos];
        const double next = line[(pos + 1) % length];
        const double averaged = 0.5 * (current + next) * def.sustain;
        const double tuned = allpass * averaged + apIn - allpass * apOut;
        apIn = averaged;
        apOut = tuned;
        out[i] = static_cast<float>(current);
        line[pos] = tuned;
        pos = (pos + 1) % length;
    }
    return out;
}

}  // namespace soundgen
