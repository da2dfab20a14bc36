// Farm animals by source and filter. Each voice is its pitch line, its mouth shapes (formants) and
// its texture: a cow glides low through "mmm-ooo", a sheep pulses "baa", a goat bleats faster and
// rougher, a pig grunts through its nose, hens cluck, a rooster crows and a dog barks.
#include "tools/soundgen/Effects.h"
#include "tools/soundgen/FormantVoice.h"

namespace soundgen {
namespace {
struct MooShape {
    double pitch;     // scales the pitch line
    double formants;  // scales the mouth: a bigger animal has lower resonances
    double roughness;
};

Clip moo(const MooShape& shape, std::uint64_t seed) {
    VoiceDef v;
    v.seconds = 1.4;
    v.pitch =
        Contour{{0.0, 95.0}, {0.25, 125.0}, {0.5, 135.0}, {1.0, 124.0}, {1.4, 98.0}}.scaled(shape.pitch);
    v.amplitude = {{0.0, 0.0}, {0.12, 0.55}, {0.35, 1.0}, {1.0, 0.9}, {1.4, 0.0}};
    // Closed lips first ("mmm"), then the mouth opens to "ooo" and slowly closes again.
    v.formants = {
        {Contour{{0.0, 260.0}, {0.3, 380.0}, {0.55, 620.0}, {1.0, 560.0}, {1.4, 380.0}}.scaled(
             shape.formants),
         Contour{{0.0, 90.0}, {0.5, 140.0}}, 1.0},
        {Contour{{0.0, 750.0}, {0.5, 1050.0}, {1.4, 820.0}}.scaled(shape.formants), 160.0,
         Contour{{0.0, 0.15}, {0.45, 0.7}, {1.4, 0.4}}},
        {Contour(2450.0).scaled(shape.formants), 320.0, Contour{{0.0, 0.05}, {0.5, 0.25}}},
    };
    v.tilt = 1.3;
    v.vibratoRate = 4.5;
    v.vibratoDepth = {{0.0, 0.0}, {0.5, 0.012}};
    v.jitter = 0.015;
    v.roughness = shape.roughness;
    v.breath = 0.04;
    v.seed = seed;
    Clip clip;
    clip.mix(0.0, renderVoice(v));
    return clip;
}

struct BleatShape {
    double seconds;
    Contour pitch;
    double pulseRate;  // the "eh-eh-eh" of the bleat
    double pulseDepth;
    double openFormant;  // first formant once the mouth is open
    double secondFormant;
    double tilt;
    double jitter;
    double roughness;
};

Clip bleat(const BleatShape& shape, std::uint64_t seed) {
    VoiceDef v;
    v.seconds = shape.seconds;
    v.pitch = shape.pitch;
    v.amplitude = {{0.0, 0.0}, {0.04, 1.0}, {shape.seconds * 0.75, 0.8}, {shape.seconds, 0.0}};
    v.formants = {
        {Contour{{0.0, 350.0}, {0.06, shape.openFormant}}, 130.0, 1.0},
        {shape.secondFormant, 220.0, 0.8},
        {2700.0, 350.0, 0.35},
    };
    v.tilt = shape.tilt;
    v.vibratoRate = shape.pulseRate;
    v.vibratoDepth = {{0.0, 0.0}, {0.12, shape.pulseDepth * 0.06}};
    v.tremoloRate = shape.pulseRate;
    v.tremoloDepth = {{0.0, 0.0}, {0.12, shape.pulseDepth}};
    v.jitter = shape.jitter;
    v.roughness = shape.roughness;
    v.breath = 0.12;
    v.seed = seed;
    Clip clip;
    clip.mix(0.0, renderVoice(v));
    return clip;
}
}  // namespace

Clip cowMoo() { return moo({1.0, 1.0, 0.1}, 71); }

Clip brownCowMoo() { return moo({0.74, 0.86, 0.2}, 72); }

Clip sheepBaa() {
    return bleat({0.9, Contour{{0.0, 290.0}, {0.1, 340.0}, {0.7, 320.0}, {0.9, 270.0}}, 7.0, 0.5, 850.0,
                  1500.0, 0.9, 0.02, 0.15},
                 81);
}

Clip goatBleat() {
    return bleat({0.85, Contour{{0.0, 420.0}, {0.1, 510.0}, {0.85, 440.0}}, 11.0, 0.8, 620.0, 1900.0, 0.65,
                  0.05, 0.35},
                 82);
}

Clip pigOink() {
    // Two rough nasal grunts, the second a little lower and shorter.
    Clip clip;
    const double scales[] = {1.0, 0.9};
    const double lengths[] = {0.26, 0.22};
    for (int i = 0; i < 2; ++i) {
        const double len = lengths[i];
        VoiceDef v;
        v.seconds = len;
        v.pitch = Contour{{0.0, 150.0}, {len * 0.3, 175.0}, {len, 110.0}}.scaled(scales[i]);
        v.amplitude = {{0.0, 0.0}, {0.015, 1.0}, {len * 0.6, 0.8}, {len, 0.0}};
        v.formants = {
            {260.0, 90.0, 0.7},  // the snout
            {Contour{{0.0, 420.0}, {len * 0.4, 560.0}, {len, 350.0}}, 180.0, 1.0},
            {Contour{{0.0, 950.0}, {len * 0.5, 1500.0}, {len, 1100.0}}, 240.0, 0.8},
            {2600.0, 400.0, 0.3},
        };
        v.tilt = 0.9;
        v.jitter = 0.08;
        v.roughness = 0.75;
        v.breath = 0.6;
        v.seed = 61 + static_cast<std::uint64_t>(i);
        clip.mix(0.36 * i, renderVoice(v));
    }
    return clip;
}

Clip chickenCluck() {
    // "Buk, buk, buk, ba-GAWK".
    Clip clip;
    for (int i = 0; i < 3; ++i) {
        VoiceDef v;
        v.seconds = 0.075;
        v.pitch = {{0.0, 430.0 - 15.0 * i}, {0.075, 360.0}};
        v.amplitude = Contour::strike(0.006, 0.07, 0.075);
        v.formants = {{720.0, 160.0, 1.0}, {1700.0, 260.0, 0.7}, {2900.0, 420.0, 0.3}};
        v.tilt = 0.8;
        v.jitter = 0.02;
        v.breath = 0.1;
        v.seed = 51 + static_cast<std::uint64_t>(i);
        clip.mix(0.14 * i, renderVoice(v), i == 1 ? 0.85f : 1.0f);
    }
    VoiceDef gawk;
    gawk.seconds = 0.46;
    gawk.pitch = {{0.0, 540.0}, {0.06, 800.0}, {0.25, 880.0}, {0.46, 640.0}};
    gawk.amplitude = {{0.0, 0.0}, {0.02, 1.0}, {0.3, 0.8}, {0.46, 0.0}};
    gawk.formants = {
        {Contour{{0.0, 500.0}, {0.06, 920.0}}, 180.0, 1.0}, {1800.0, 260.0, 0.8}, {3000.0, 420.0, 0.35}};
    gawk.tilt = 0.6;
    gawk.jitter = 0.02;
    gawk.roughness = 0.3;
    gawk.breath = 0.1;
    gawk.seed = 54;
    clip.mix(0.46, renderVoice(gawk));
    return clip;
}

Clip roosterCrow() {
    // "Cock-a-doodle-doooo": four short syllables on a rising line, then a long held cry that falls.
    VoiceDef v;
    v.seconds = 1.45;
    v.pitch = {{0.0, 500.0},  {0.12, 620.0}, {0.16, 650.0}, {0.28, 700.0}, {0.5, 720.0},
               {0.55, 760.0}, {0.9, 800.0},  {1.2, 760.0},  {1.45, 540.0}};
    v.amplitude = {{0.0, 0.0},  {0.02, 0.8}, {0.1, 0.8},  {0.12, 0.0}, {0.16, 0.0},  {0.17, 0.7}, {0.23, 0.7},
                   {0.24, 0.0}, {0.28, 0.0}, {0.29, 0.9}, {0.37, 0.9}, {0.39, 0.35}, {0.41, 0.9}, {0.5, 0.8},
                   {0.52, 0.0}, {0.55, 0.0}, {0.58, 1.0}, {1.1, 0.9},  {1.45, 0.0}};
    v.formants = {{Contour{{0.0, 620.0}, {0.55, 720.0}, {1.45, 520.0}}, 200.0, 1.0},
                  {Contour{{0.0, 1250.0}, {0.55, 1050.0}}, 260.0, 0.8},
                  {2600.0, 400.0, 0.45}};
    v.tilt = 0.5;
    v.vibratoRate = 6.0;
    v.vibratoDepth = {{0.0, 0.0}, {0.6, 0.0}, {0.8, 0.02}};
    v.jitter = 0.03;
    v.roughness = 0.35;
    v.breath = 0.1;
    v.seed = 231;
    Clip clip;
    clip.mix(0.0, renderVoice(v));
    return clip;
}

Clip dogBark() {
    // "Woof-woof": two short barks, each a sharp rise and a quick fall through an open mouth, rough
    // and breathy; the second a little lower.
    Clip clip;
    const double scales[] = {1.0, 0.92};
    for (int i = 0; i < 2; ++i) {
        const double len = 0.2;
        VoiceDef v;
        v.seconds = len;
        v.pitch = Contour{{0.0, 280.0}, {0.04, 420.0}, {0.09, 380.0}, {len, 240.0}}.scaled(scales[i]);
        v.amplitude = {{0.0, 0.0}, {0.012, 1.0}, {0.08, 0.75}, {len, 0.0}};
        v.formants = {
            {Contour{{0.0, 450.0}, {0.04, 800.0}, {len, 550.0}}, 160.0, 1.0},
            {Contour{{0.0, 1200.0}, {0.05, 1500.0}, {len, 1250.0}}, 240.0, 0.75},
            {2800.0, 420.0, 0.3},
        };
        v.tilt = 0.8;
        v.jitter = 0.05;
        v.roughness = 0.55;
        v.breath = 0.35;
        v.seed = 261 + static_cast<std::uint64_t>(i);
        clip.mix(0.3 * i, renderVoice(v));
    }
    return clip;
}

}  // namespace soundgen
