#pragma once
// The band of the farm tune. Each call renders one note, its release tail included.
#include <cstdint>
#include <span>
#include <vector>

namespace soundgen {

std::vector<float> pluckedNote(double frequency, double seconds, std::uint64_t seed);
std::vector<float> fluteNote(double frequency, double seconds);
std::vector<float> padChord(std::span<const double> frequencies, double seconds);
std::vector<float> bassNote(double frequency, double seconds);
std::vector<float> marimbaNote(double frequency);
std::vector<float> softKick();
std::vector<float> shakerHit(std::uint64_t seed);
std::vector<float> woodBlock();

}  // namespace soundgen
