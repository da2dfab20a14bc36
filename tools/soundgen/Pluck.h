#pragma once
// A plucked string (Karplus-Strong): a short burst of noise circulating in a tuned delay line.
#include <cstdint>
#include <vector>

#include "tools/soundgen/Clip.h"

namespace soundgen {

struct PluckDef {
    double frequency = 440.0;
    double seconds = 1.0;
    double brightness = 0.5;  // 0 dull to 1 bright: how much high noise the pluck starts with
    double sustain = 0.996;   // share of the level kept on each trip round the string
    std::uint64_t seed = 1;
};

std::vector<float> renderPluck(const PluckDef& def, int sampleRate = kSampleRate);

}  // namespace soundgen
