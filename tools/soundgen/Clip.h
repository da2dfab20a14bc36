#pragma once
// A mono sound as floats in [-1, 1]. Effects grow as parts are mixed in; the music loop wraps.
#include <cstddef>
#include <span>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

struct Clip {
    int sampleRate = kSampleRate;
    std::vector<float> samples;

    double seconds() const;
    std::size_t sampleAt(double atSeconds) const;
    // Adds part * gain from `atSeconds` on, growing the clip when the part runs past its end.
    void mix(double atSeconds, std::span<const float> part, float gain = 1.0f);
    // Adds part * gain from `atSample` on; what runs past the end comes in again at the start.
    void mixWrapped(std::size_t atSample, std::span<const float> part, float gain = 1.0f);
};

}  // namespace soundgen
