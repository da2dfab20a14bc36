#pragma once
// Animal voices by source and filter: a buzzing throat tone whose harmonics are weighted by the
// resonances of the mouth (formants), with pitch glides, wobble, roughness and breath.
#include <cstdint>
#include <vector>

#include "tools/soundgen/Clip.h"
#include "tools/soundgen/Contour.h"

namespace soundgen {

struct Formant {
    Contour frequency;        // Hz
    Contour bandwidth = 120;  // Hz
    Contour level = 1.0;
};

struct VoiceDef {
    double seconds = 1.0;
    Contour pitch = 120.0;  // Hz
    Contour amplitude = 1.0;
    std::vector<Formant> formants;
    double tilt = 1.0;  // harmonic k starts at 1 / k^tilt: higher is darker
    double vibratoRate = 0.0;
    Contour vibratoDepth = 0.0;  // share of the pitch
    double tremoloRate = 0.0;    // bleating pulses, Hz
    Contour tremoloDepth = 0.0;
    double jitter = 0.0;     // random pitch wander, share of the pitch
    double roughness = 0.0;  // random loudness flutter, 0 to 1
    Contour breath = 0.0;    // noise through the same formants, relative level
    std::uint64_t seed = 1;
};

std::vector<float> renderVoice(const VoiceDef& def, int sampleRate = kSampleRate);

}  // namespace soundgen
