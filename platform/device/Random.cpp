/*
 * Shapes raw 64-bit draws into integers and reals. The methods share one engine, so an extra draw
 * anywhere shifts all later results; an empty integer range takes none.
 */
#include "platform/device/Random.h"

namespace platform {

int Random::range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    // Widened before subtracting, because the distance between two ints can overflow int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hiExclusive) - lo);
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t v;
    do v = engine_();
    while (v >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(v % span));
}

// The shift leaves 53 bits, which a double holds exactly.
double Random::unit() { return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0); }

float Random::rangeFloat(float lo, float hi) {
    const double u = static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740991.0);  // [0, 1]
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
}

}  // namespace platform
