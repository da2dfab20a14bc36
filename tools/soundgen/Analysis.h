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
    double loudness = 0.0;    // as the ear hears it: see loudness()
    double dcOffset = 0.0;    // mean sample
    double centroidHz = 0.0;  // brightness: the energy-weighted mean frequency
    double highShare = 0.0;   // share of the energy above kHighBand
    double pitchHz = 0.0;     // main periodicity of the loudest part; 0 when it has none
    std::size_t clipped = 0;  // samples at full scale
};

inline constexpr double kHighBand = 6000.0;  // Hz; what lies above it reads as hiss or harshness

ClipStats analyse(const Clip& clip);

double rms(std::span<const float> samples);
double loudestWindowRms(std::span<const float> samples, int sampleRate, double windowSeconds);
// Loudness as heard: the RMS of the loudest 100 ms after the usual loudness weighting (a cut below
// about 40 Hz and a 4 dB lift above about 1.5 kHz, where the ear is most sensitive).
double loudness(std::span<const float> samples, int sampleRate);
double decibels(double level);

}  // namespace soundgen
