// Eight birds for the ambience, different enough that the random loop never sounds like one bird
// on repeat: sweeps, a trill, a cuckoo, a dove, a warbler, a whistler, a chickadee and a sparrow.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Rng.h"
#include "tools/soundgen/Tone.h"

namespace soundgen {
namespace {
// A whistled note: almost a pure sine, quick in and out.
ToneDef whistle(double seconds, Contour frequency) {
    ToneDef t;
    t.seconds = seconds;
    t.frequency = std::move(frequency);
    const double edge = std::min(0.012, seconds * 0.3);
    t.amplitude = {{0.0, 0.0}, {edge, 1.0}, {seconds - edge, 0.8}, {seconds, 0.0}};
    t.harmonics = {1.0f, 0.08f};
    return t;
}

// A hollow hoot for the cuckoo and the dove.
ToneDef hoot(double seconds, Contour frequency, double level) {
    ToneDef t;
    t.seconds = seconds;
    t.frequency = std::move(frequency);
    t.amplitude = {{0.0, 0.0}, {0.04, level}, {seconds * 0.6, level * 0.85}, {seconds, 0.0}};
    t.harmonics = {1.0f, 0.22f, 0.06f};
    return t;
}
}  // namespace

Clip birdChirp() {
    // "Tweet-tweet-tsee".
    Clip clip;
    clip.mix(0.0, renderTone(whistle(0.09, {{0.0, 2900.0}, {0.09, 4600.0}})));
    clip.mix(0.16, renderTone(whistle(0.09, {{0.0, 3000.0}, {0.09, 4700.0}})));
    clip.mix(0.33, renderTone(whistle(0.14, {{0.0, 5000.0}, {0.14, 3800.0}})), 0.7f);
    return clip;
}

Clip birdTrill() {
    // Fourteen quick falling notes, swelling then fading.
    Clip clip;
    constexpr int kNotes = 14;
    for (int i = 0; i < kNotes; ++i) {
        const double level = 0.5 + 0.5 * std::sin(std::numbers::pi * (i + 0.5) / kNotes);
        clip.mix(0.045 * i, renderTone(whistle(0.035, {{0.0, 4400.0}, {0.035, 3800.0}})),
                 static_cast<float>(level));
    }
    return clip;
}

Clip birdCuckoo() {
    Clip clip;
    clip.mix(0.0, renderTone(hoot(0.22, {{0.0, 720.0}, {0.22, 690.0}}, 1.0)));
    clip.mix(0.3, renderTone(hoot(0.42, {{0.0, 585.0}, {0.42, 560.0}}, 0.9)));
    return clip;
}

Clip birdDove() {
    // "Coo-COOO-coo-coo", low and soft.
    Clip clip;
    ToneDef swell = hoot(0.48, {{0.0, 470.0}, {0.15, 505.0}, {0.48, 430.0}}, 1.0);
    swell.tremoloRate = 9.0;
    swell.tremoloDepth = 0.25;
    clip.mix(0.0, renderTone(hoot(0.2, {{0.0, 440.0}, {0.2, 470.0}}, 0.6)));
    clip.mix(0.27, renderTone(swell));
    clip.mix(0.84, renderTone(hoot(0.2, 430.0, 0.65)));
    clip.mix(1.1, renderTone(hoot(0.22, {{0.0, 425.0}, {0.22, 410.0}}, 0.55)));
    return clip;
}

Clip birdWarble() {
    // A run of wavering notes that wander up and down, like a warbler's song.
    struct Note {
        double at, seconds, from, to;
    };
    const Note song[] = {{0.0, 0.09, 2600, 3100},  {0.11, 0.07, 3300, 2900}, {0.2, 0.1, 2400, 2800},
                         {0.33, 0.08, 3500, 3200}, {0.43, 0.12, 2800, 3600}, {0.58, 0.08, 3000, 2500},
                         {0.68, 0.16, 3400, 2700}};
    Clip clip;
    for (const Note& n : song) {
        ToneDef t = whistle(n.seconds, {{0.0, n.from}, {n.seconds, n.to}});
        t.vibratoRate = 32.0;
        t.vibratoDepth = 0.035;
        clip.mix(n.at, renderTone(t));
    }
    return clip;
}

Clip birdWhistle() {
    // "Pee-ooo... wheet": a long falling glide and a short rising answer.
    Clip clip;
    ToneDef fall = whistle(0.5, {{0.0, 3400.0}, {0.12, 3200.0}, {0.5, 1900.0}});
    fall.vibratoRate = 12.0;
    fall.vibratoDepth = 0.01;
    clip.mix(0.0, renderTone(fall));
    clip.mix(0.62, renderTone(whistle(0.16, {{0.0, 2000.0}, {0.16, 2850.0}})), 0.85f);
    return clip;
}

Clip birdChickadee() {
    // "Chick-a-dee-dee-dee": two high ticks, then three buzzing notes.
    Clip clip;
    clip.mix(0.0, renderTone(whistle(0.05, {{0.0, 4200.0}, {0.05, 3700.0}})));
    clip.mix(0.08, renderTone(whistle(0.045, {{0.0, 3600.0}, {0.045, 3400.0}})), 0.8f);
    for (int i = 0; i < 3; ++i) {
        ToneDef dee = whistle(0.15, {{0.0, 3350.0}, {0.15, 3250.0}});
        dee.harmonics = {1.0f, 0.25f};
        dee.tremoloRate = 95.0;
        dee.tremoloDepth = 0.75;
        clip.mix(0.2 + 0.22 * i, renderTone(dee), 0.9f);
    }
    return clip;
}

Clip birdChatter() {
    // A sparrow's chatter: nine short chirps of drawn pitch, slope and spacing (fixed seed).
    Clip clip;
    Rng rng(17);
    double at = 0.0;
    for (int i = 0; i < 9; ++i) {
        const double seconds = rng.between(0.03, 0.06);
        const double from = rng.between(2600.0, 4800.0);
        const double to = from * rng.between(0.75, 1.3);
        clip.mix(at, renderTone(whistle(seconds, {{0.0, from}, {seconds, to}})),
                 static_cast<float>(rng.between(0.6, 1.0)));
        at += seconds + rng.between(0.035, 0.06);
    }
    return clip;
}

}  // namespace soundgen
