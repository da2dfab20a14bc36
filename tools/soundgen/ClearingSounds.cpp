// Clearing rubbish: leaves rustling away, a tree creaking over and landing, a soft rock blast.
#include <cmath>

#include "tools/soundgen/Biquad.h"
#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Rng.h"
#include "tools/soundgen/Tone.h"

namespace soundgen {
namespace {
// Leaves: many short grains of bright noise at drawn times.
void addLeaves(Clip& clip, double from, double seconds, int grains, float gain, std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < grains; ++i) {
        NoiseSpec grain;
        grain.seconds = rng.between(0.02, 0.07);
        grain.frequency = rng.between(2200.0, 4800.0);
        grain.q = 1.2;
        grain.amplitude = {{0.0, 0.0}, {0.004, 1.0}, {grain.seconds, 0.0}};
        grain.seed = rng.next();
        const double at = from + rng.uniform() * (seconds - grain.seconds);
        // Busier in the middle of the gesture.
        const double swell = std::sin(3.14159 * (at - from) / seconds);
        clip.mix(at, renderNoise(grain),
                 static_cast<float>(gain * (0.4 + 0.6 * swell) * rng.between(0.5, 1.0)));
    }
}

// Low impact: a falling sine and a dull noise burst.
void addThump(Clip& clip, double at, double seconds, double fromHz, double toHz, float gain,
              std::uint64_t seed) {
    ToneSpec body;
    body.seconds = seconds;
    body.frequency = {{0.0, fromHz}, {seconds * 0.3, toHz}, {seconds, toHz * 0.9}};
    body.amplitude = Contour::strike(0.003, seconds * 0.8, seconds);
    body.harmonics = {1.0f, 0.25f};
    clip.mix(at, renderTone(body), gain);
    NoiseSpec dull;
    dull.seconds = seconds * 0.6;
    dull.filter = Biquad::Kind::Lowpass;
    dull.frequency = {{0.0, 900.0}, {seconds * 0.6, 250.0}};
    dull.amplitude = Contour::strike(0.002, seconds * 0.4, seconds * 0.6);
    dull.steep = true;
    dull.seed = seed;
    clip.mix(at, renderNoise(dull), gain * 0.9f);
}
}  // namespace

Clip rustleClear() {
    Clip clip;
    NoiseSpec bed;
    bed.seconds = 0.8;
    bed.frequency = 3000.0;
    bed.q = 0.8;
    bed.amplitude = {{0.0, 0.0}, {0.2, 0.25}, {0.5, 0.2}, {0.8, 0.0}};
    bed.seed = 181;
    clip.mix(0.0, renderNoise(bed));
    addLeaves(clip, 0.0, 0.8, 22, 0.8f, 182);
    return clip;
}

Clip treeFall() {
    Clip clip;
    // Creak: the trunk sticks and slips faster and faster as it bends; each slip rings the wood.
    constexpr double kCreak = 0.8;
    std::vector<float> slips(static_cast<std::size_t>(kCreak * kSampleRate), 0.0f);
    Rng rng(191);
    for (double t = 0.02; t < kCreak;) {
        const double rate = 22.0 + 55.0 * t / kCreak;
        const double level = 0.3 + 0.7 * t / kCreak;
        slips[static_cast<std::size_t>(t * kSampleRate)] = static_cast<float>(level * rng.between(0.6, 1.0));
        t += (1.0 / rate) * rng.between(0.85, 1.15);
    }
    Biquad woodLow(Biquad::Kind::Bandpass, 380.0, 9.0, kSampleRate);
    Biquad woodMid(Biquad::Kind::Bandpass, 860.0, 10.0, kSampleRate);
    Biquad woodHigh(Biquad::Kind::Bandpass, 1650.0, 12.0, kSampleRate);
    std::vector<float> creak(slips.size());
    for (std::size_t i = 0; i < slips.size(); ++i) {
        const float x = slips[i];
        creak[i] = woodLow.process(x) + 0.7f * woodMid.process(x) + 0.3f * woodHigh.process(x);
    }
    const auto fadeTail = static_cast<std::size_t>(0.05 * kSampleRate);
    for (std::size_t i = 0; i < fadeTail; ++i)
        creak[creak.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeTail);
    clip.mix(0.0, creak, 6.0f);

    // Crack as it gives way, the rush of the fall, then the trunk landing and leaves settling.
    NoiseSpec crack;
    crack.seconds = 0.05;
    crack.filter = Biquad::Kind::Lowpass;
    crack.frequency = 2800.0;
    crack.amplitude = Contour::strike(0.001, 0.04, 0.05);
    crack.seed = 192;
    clip.mix(0.8, renderNoise(crack), 0.6f);
    NoiseSpec rush;
    rush.seconds = 0.22;
    rush.frequency = {{0.0, 800.0}, {0.22, 1800.0}};
    rush.q = 1.0;
    rush.amplitude = {{0.0, 0.0}, {0.18, 0.35}, {0.22, 0.0}};
    rush.seed = 193;
    clip.mix(0.82, renderNoise(rush));
    addThump(clip, 1.02, 0.45, 85.0, 42.0, 1.0f, 194);
    addLeaves(clip, 1.02, 0.45, 10, 0.25f, 195);
    return clip;
}

Clip stoneBlast() {
    // A muffled boom: dark noise closing down, a deep drop, a few pebbles landing. No sharp edge.
    Clip clip;
    NoiseSpec boom;
    boom.seconds = 1.3;
    boom.filter = Biquad::Kind::Lowpass;
    boom.frequency = {{0.0, 2200.0}, {0.15, 900.0}, {0.8, 260.0}, {1.3, 180.0}};
    boom.q = 0.6;
    boom.amplitude = Contour::strike(0.008, 1.1, 1.3);
    boom.steep = true;
    boom.seed = 201;
    clip.mix(0.0, renderNoise(boom));
    ToneSpec drop;
    drop.seconds = 0.9;
    drop.frequency = {{0.0, 70.0}, {0.3, 38.0}, {0.9, 32.0}};
    drop.amplitude = Contour::strike(0.01, 0.7, 0.9);
    drop.harmonics = {1.0f, 0.3f};
    clip.mix(0.0, renderTone(drop), 0.5f);
    Rng rng(202);
    for (int i = 0; i < 6; ++i) {
        StruckSpec pebble;
        pebble.seconds = 0.06;
        pebble.frequency = rng.between(900.0, 1600.0);
        pebble.partials = {{1.0, 1.0, 0.04}, {2.3, 0.4, 0.02}};
        clip.mix(0.25 + 0.6 * rng.uniform(), renderStruck(pebble),
                 static_cast<float>(rng.between(0.03, 0.07)));
    }
    return clip;
}

}  // namespace soundgen
