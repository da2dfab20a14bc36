/*
 * Sums rendered parts into one sample buffer, either growing it or wrapping round its end. Parts
 * are added to what is already there and the sum is not clamped, so overlapping parts can leave
 * [-1, 1] until a later gain step.
 */
#include "tools/soundgen/Clip.h"

#include <cassert>
#include <cmath>

namespace soundgen {

double Clip::seconds() const { return static_cast<double>(samples.size()) / sampleRate; }

std::size_t Clip::sampleAt(double atSeconds) const {
    assert(atSeconds >= 0.0);
    return atSeconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(atSeconds * sampleRate));
}

void Clip::mix(double atSeconds, std::span<const float> part, float gain) {
    const std::size_t start = sampleAt(atSeconds);
    if (samples.size() < start + part.size()) samples.resize(start + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i) samples[start + i] += part[i] * gain;
}

void Clip::mixWrapped(std::size_t atSample, std::span<const float> part, float gain) {
    assert(!samples.empty());
    if (samples.empty()) return;
    // Only the start needs the modulo; the loop wraps by itself, so a part longer than the clip
    // goes round again and adds onto itself.
    std::size_t at = atSample % samples.size();
    for (float s : part) {
        samples[at] += s * gain;
        if (++at == samples.size()) at = 0;
    }
}

}  // namespace soundgen
