#pragma once
// Pitched building blocks made of sine partials: sung or whistled tones that follow contours, and
// struck tones (bells, wood, plucks) whose partials ring down on their own.
#include <cstdint>
#include <vector>

#include "tools/soundgen/Clip.h"
#include "tools/soundgen/Contour.h"

namespace soundgen {

struct ToneDef {
    double seconds = 0.5;
    Contour frequency = 440.0;  // Hz of the first harmonic
    Contour amplitude = 1.0;
    std::vector<float> harmonics = {1.0f};  // level of harmonic 1, 2, 3...
    double vibratoRate = 0.0;               // Hz
    Contour vibratoDepth = 0.0;             // share of the frequency
    double tremoloRate = 0.0;               // Hz
    Contour tremoloDepth = 0.0;             // 0 none, 1 full
};

struct Partial {
    double ratio;  // of the base frequency
    double level;
    double decay;  // seconds to fall by 60 dB
};

struct StruckDef {
    double seconds = 1.0;
    double frequency = 440.0;
    std::vector<Partial> partials;
    double attack = 0.002;  // seconds; softens the strike
};

std::vector<float> renderTone(const ToneDef& def, int sampleRate = kSampleRate);
std::vector<float> renderStruck(const StruckDef& def, int sampleRate = kSampleRate);

}  // namespace soundgen
