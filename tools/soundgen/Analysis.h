#pragma once
// Measurements that stand in for listening: level, balance, brightness and pitch of a sound.
#include <cstddef>
#include <span>

#include "tools/soundgen/Clip.h"

namespace soundgen {

struct ClipStats {
    double seconds = 0.0;
    double peak = 0.0;        // largest |sample|, full scale 1
    double rms = 0.0;         // over the whole clip
    double loudestRms = 0.0;  // over its loudest 50 ms
    double dcOffset = 0.0;    // mean sample
    double centroidHz = 0.0;  // brightness: the energy-weighted mean frequency
    double highShare = 0.0;   // share of the energy above kHighBand
    double pitchHz = 0.0;     // main periodicity of the loudest part; 0 when it has none
    std::size_t clipped = 0;  // samples at full scale
};

inline constexpr double kHighBand = 6000.0;  // Hz; what lies above it reads as hiss or harshness

ClipStats analyse(const Clip& clip);

double rms(std::span<const float> samples);
double loudestWindowRms(std::span<const float> samples, int sampleRate, double windowSeconds = 0.05);
double decibels(double level);

}  // namespace soundgen
