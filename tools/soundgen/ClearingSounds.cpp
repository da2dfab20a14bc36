// Clearing rubbish: leaves rustling away, a tree creaking over and landing, a soft rock blast.
// Impacts carry a wooden or stony knock in the middle range as well as their low body, or they
// would vanish on a phone speaker, which plays little below 300 Hz.
#include <cmath>
#include <numbers>

#include "tools/soundgen/Biquad.h"
#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Rng.h"
#include "tools/soundgen/Tone.h"

namespace soundgen {
namespace {
// Leaves: many short grains of soft noise at drawn times, busier in the middle of the gesture.
void addLeaves(Clip& clip, double from, double seconds, int grains, float gain, std::uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < grains; ++i) {
        NoiseDef grain;
        grain.seconds = rng.between(0.025, 0.08);
        grain.frequency = rng.between(1500.0, 3600.0);
        grain.q = 1.5;
        grain.steep = true;
        grain.amplitude = {{0.0, 0.0}, {0.006, 1.0}, {grain.seconds, 0.0}};
        grain.seed = rng.next();
        const double at = from + rng.uniform() * (seconds - grain.seconds);
        const double swell = std::sin(std::numbers::pi * (at - from) / seconds);
        clip.mix(at, renderNoise(grain),
                 static_cast<float>(gain * (0.4 + 0.6 * swell) * rng.between(0.5, 1.0)));
    }
}

// A heavy wooden landing: a low falling body, a knock of the trunk and dull crunching noise.
void addThump(Clip& clip, double at, double seconds, float gain, std::uint64_t seed) {
    ToneDef body;
    body.seconds = seconds;
    body.frequency = {{0.0, 95.0}, {seconds * 0.3, 48.0}, {seconds, 42.0}};
    body.amplitude = Contour::strike(0.003, seconds * 0.8, seconds);
    body.harmonics = {1.0f, 0.3f};
    clip.mix(at, renderTone(body), gain * 0.7f);
    StruckDef knock;
    knock.seconds = seconds;
    knock.frequency = 190.0;
    knock.partials = {{1.0, 1.0, 0.25}, {1.72, 0.7, 0.16}, {2.63, 0.45, 0.1}, {4.1, 0.2, 0.06}};
    clip.mix(at, renderStruck(knock), gain * 0.5f);
    NoiseDef crunch;
    crunch.seconds = seconds * 0.7;
    crunch.filter = Biquad::Kind::Lowpass;
    crunch.frequency = {{0.0, 1800.0}, {seconds * 0.7, 350.0}};
    crunch.amplitude = Contour::strike(0.002, seconds * 0.5, seconds * 0.7);
    crunch.steep = true;
    crunch.seed = seed;
    clip.mix(at, renderNoise(crunch), gain * 0.8f);
}

// The trunk bending: it sticks and slips faster and faster, and every slip rings the wood.
std::vector<float> creak(double seconds, std::uint64_t seed) {
    std::vector<float> slips(static_cast<std::size_t>(seconds * kSampleRate), 0.0f);
    Rng rng(seed);
    for (double t = 0.02; t < seconds;) {
        const double rate = 22.0 + 55.0 * t / seconds;
        const double level = 0.3 + 0.7 * t / seconds;
        slips[static_cast<std::size_t>(t * kSampleRate)] = static_cast<float>(level * rng.between(0.6, 1.0));
        t += (1.0 / rate) * rng.between(0.85, 1.15);
    }
    Biquad low(Biquad::Kind::Bandpass, 380.0, 9.0, kSampleRate);
    Biquad mid(Biquad::Kind::Bandpass, 860.0, 10.0, kSampleRate);
    Biquad high(Biquad::Kind::Bandpass, 1650.0, 12.0, kSampleRate);
    std::vector<float> out(slips.size());
    for (std::size_t i = 0; i < slips.size(); ++i) {
        const float x = slips[i];
        out[i] = low.process(x) + 0.8f * mid.process(x) + 0.4f * high.process(x);
    }
    const auto fade = static_cast<std::size_t>(0.05 * kSampleRate);
    for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
    return out;
}
}  // namespace

Clip rustleClear() {
    Clip clip;
    NoiseDef bed;
    bed.seconds = 0.8;
    bed.frequency = 2400.0;
    bed.q = 0.9;
    bed.steep = true;
    bed.amplitude = {{0.0, 0.0}, {0.2, 0.3}, {0.5, 0.25}, {0.8, 0.0}};
    bed.seed = 181;
    clip.mix(0.0, renderNoise(bed));
    addLeaves(clip, 0.0, 0.8, 24, 0.9f, 182);
    return clip;
}

Clip treeFall() {
    // Creak as it leans, a crack as it gives way, the rush of the fall, the landing, leaves settling.
    Clip clip;
    clip.mix(0.0, creak(0.8, 191), 45.0f);
    NoiseDef crack;
    crack.seconds = 0.05;
    crack.filter = Biquad::Kind::Lowpass;
    crack.frequency = 2500.0;
    crack.amplitude = Contour::strike(0.001, 0.04, 0.05);
    crack.seed = 192;
    clip.mix(0.8, renderNoise(crack), 0.5f);
    NoiseDef rush;
    rush.seconds = 0.22;
    rush.frequency = {{0.0, 700.0}, {0.22, 1500.0}};
    rush.q = 1.0;
    rush.steep = true;
    rush.amplitude = {{0.0, 0.0}, {0.18, 0.4}, {0.22, 0.0}};
    rush.seed = 193;
    clip.mix(0.82, renderNoise(rush));
    addThump(clip, 1.02, 0.45, 1.0f, 194);
    addLeaves(clip, 1.04, 0.42, 10, 0.25f, 195);
    return clip;
}

Clip stoneBlast() {
    // A muffled boom that rolls away, then pebbles pattering down. Soft edges and no hiss.
    Clip clip;
    NoiseDef boom;
    boom.seconds = 1.3;
    boom.filter = Biquad::Kind::Lowpass;
    boom.frequency = {{0.0, 2600.0}, {0.2, 1300.0}, {0.8, 450.0}, {1.3, 300.0}};
    boom.q = 0.6;
    boom.amplitude = {{0.0, 0.0}, {0.015, 1.0}, {0.15, 0.6}, {0.5, 0.25}, {1.0, 0.07}, {1.3, 0.0}};
    boom.steep = true;
    boom.seed = 201;
    clip.mix(0.0, renderNoise(boom));
    NoiseDef rumble;
    rumble.seconds = 1.2;
    rumble.frequency = {{0.0, 500.0}, {1.2, 300.0}};
    rumble.q = 1.2;
    rumble.amplitude = {{0.0, 0.0}, {0.05, 0.8}, {0.6, 0.35}, {1.2, 0.0}};
    rumble.seed = 203;
    clip.mix(0.0, renderNoise(rumble), 0.8f);
    ToneDef drop;
    drop.seconds = 0.7;
    drop.frequency = {{0.0, 75.0}, {0.25, 40.0}, {0.7, 34.0}};
    drop.amplitude = Contour::strike(0.015, 0.6, 0.7);
    drop.harmonics = {1.0f, 0.35f};
    clip.mix(0.0, renderTone(drop), 0.3f);
    Rng rng(202);
    for (int i = 0; i < 12; ++i) {
        StruckDef pebble;
        pebble.seconds = 0.06;
        pebble.frequency = rng.between(700.0, 1500.0);
        pebble.partials = {{1.0, 1.0, 0.04}, {2.3, 0.4, 0.02}};
        pebble.attack = 0.001;
        const double at = 0.3 + 0.8 * rng.uniform();
        clip.mix(at, renderStruck(pebble), static_cast<float>(rng.between(0.04, 0.1) * (1.3 - at)));
    }
    return clip;
}

}  // namespace soundgen
