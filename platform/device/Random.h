#pragma once
// The game's one source of random numbers; seeded, so scripted sessions repeat exactly. The
// draws are our own (not std distributions), so a seed gives the same numbers on every platform.
#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }

    // Uniform integer in [lo, hiExclusive); lo when the range is empty.
    int range(int lo, int hiExclusive);
    // Uniform real in [lo, hi], both ends included.
    float rangeFloat(float lo, float hi);
    // Uniform in [0, 1).
    double unit();

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
