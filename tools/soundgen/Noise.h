#pragma once
// Filtered noise with contours: rustles, whooshes, thuds, shakers and the blast.
#include <cstdint>
#include <vector>

#include "tools/soundgen/Biquad.h"
#include "tools/soundgen/Clip.h"
#include "tools/soundgen/Contour.h"

namespace soundgen {

struct NoiseDef {
    double seconds = 0.5;
    Biquad::Kind filter = Biquad::Kind::Bandpass;
    Contour frequency = 1000.0;  // cutoff or centre, Hz
    Contour q = 0.7;
    Contour amplitude = 1.0;
    // Two filters in a row give a steeper slope (a darker, softer noise).
    bool steep = false;
    std::uint64_t seed = 1;
};

std::vector<float> renderNoise(const NoiseDef& def, int sampleRate = kSampleRate);

}  // namespace soundgen
