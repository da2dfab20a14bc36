// Interface and farm-action effects: short, round and friendly.
#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Tone.h"

namespace soundgen {
namespace {
// A wooden bar: the bright partials die first, so it sounds soft.
std::vector<Partial> marimba(double decay) {
    // Each row is ratio, level and decay. With a decay of 0.3 s the middle partial falls by 60 dB
    // in 0.105 s and the top one in 0.045 s.
    return {{1.0, 1.0, decay}, {3.93, 0.22, decay * 0.35}, {9.2, 0.05, decay * 0.15}};
}

// A small bell with slightly stretched partials.
std::vector<Partial> bell(double decay) {
    // Partials that land above 9000 Hz are dropped by renderStruck, so high bells are simpler: at
    // 3136 Hz the ratio 2.76 gives 8655 Hz and stays, while 4.07 gives 12764 Hz and goes.
    return {{1.0, 1.0, decay},
            {2.0, 0.45, decay * 0.7},
            {2.76, 0.3, decay * 0.5},
            {4.07, 0.14, decay * 0.35},
            {5.43, 0.06, decay * 0.2}};
}
}  // namespace

Clip tapPop() {
    Clip clip;
    ToneDef pop;
    pop.seconds = 0.14;
    // The fall from 950 to 420 Hz within 35 ms makes the pop; after that the pitch hardly moves.
    pop.frequency = {{0.0, 950.0}, {0.035, 420.0}, {0.14, 380.0}};
    pop.amplitude = Contour::strike(0.002, 0.09, 0.14);
    pop.harmonics = {1.0f, 0.18f};
    clip.mix(0.0, renderTone(pop));
    NoiseDef tick;
    tick.seconds = 0.012;
    tick.filter = Biquad::Kind::Lowpass;
    tick.frequency = 2500.0;
    tick.amplitude = Contour::strike(0.0005, 0.008, 0.012);
    // A fixed seed gives the same noise on each run, so the file does not change from build to
    // build.
    tick.seed = 11;
    clip.mix(0.0, renderNoise(tick), 0.25f);
    return clip;
}

Clip levelUpFanfare() {
    // C5 E5 G5 climbing, then a held C major chord with a little shimmer on top.
    const std::vector<float> brass = {1.0f, 0.55f, 0.38f, 0.22f, 0.13f, 0.07f, 0.04f};
    Clip clip;
    const double pickup[] = {523.25, 659.26, 783.99};
    // Notes start 0.12 s apart but last 0.16 s, so each fades out under the start of the next. The
    // third ends at 0.40 s, just after the chord enters at 0.38 s.
    for (int i = 0; i < 3; ++i) {
        ToneDef note;
        note.seconds = 0.16;
        note.frequency = pickup[i];
        note.amplitude = {{0.0, 0.0}, {0.015, 0.8}, {0.1, 0.6}, {0.16, 0.0}};
        note.harmonics = brass;
        clip.mix(0.12 * i, renderTone(note));
    }
    const double chord[] = {523.25, 659.26, 783.99, 1046.5};
    for (double f : chord) {
        ToneDef note;
        note.seconds = 1.12;
        note.frequency = f;
        note.amplitude = {{0.0, 0.0}, {0.02, 0.7}, {0.25, 0.5}, {0.8, 0.3}, {1.12, 0.0}};
        note.harmonics = brass;
        note.vibratoRate = 5.5;
        // The chord starts steady and the vibrato grows in between 0.3 and 0.6 s. A depth of 0.006
        // moves 523.25 Hz by about 3 Hz either way.
        note.vibratoDepth = {{0.0, 0.0}, {0.3, 0.0}, {0.6, 0.006}};
        clip.mix(0.38, renderTone(note), 0.55f);
    }
    StruckDef sparkle;
    sparkle.seconds = 0.8;
    sparkle.partials = bell(0.6);
    const double sparkles[] = {2093.0, 2637.0, 3136.0};
    // One definition serves all three strikes, with only the frequency changed. They start at
    // 0.40, 0.49 and 0.58 s, and the last is over at 1.38 s, before the chord ends at 1.50 s.
    for (int i = 0; i < 3; ++i) {
        sparkle.frequency = sparkles[i];
        clip.mix(0.4 + 0.09 * i, renderStruck(sparkle), 0.12f);
    }
    return clip;
}

Clip chime() {
    // Ding-dong: a fifth apart, the second ringing longer.
    Clip clip;
    StruckDef strike;
    strike.seconds = 1.0;
    strike.frequency = 783.99;
    strike.partials = bell(0.9);
    strike.attack = 0.003;
    clip.mix(0.0, renderStruck(strike), 0.8f);
    // The same definition is used again, so the 0.003 s attack carries over. The second stroke
    // enters at 0.16 s while the first is still ringing.
    strike.seconds = 1.2;
    strike.frequency = 1046.5;
    strike.partials = bell(1.1);
    clip.mix(0.16, renderStruck(strike));
    return clip;
}

Clip harvestPickUp() {
    // Three quick rising wooden notes: a happy little "got it".
    Clip clip;
    // The top marimba partial, at 9.2 times the base, sounds only in the first note: 659.26 Hz
    // puts it at 6065 Hz, but the other two put it above the 9000 Hz limit.
    const double notes[] = {659.26, 987.77, 1318.5};
    StruckDef bar;
    bar.seconds = 0.32;
    bar.partials = marimba(0.3);
    for (int i = 0; i < 3; ++i) {
        bar.frequency = notes[i];
        clip.mix(0.065 * i, renderStruck(bar), i == 2 ? 1.0f : 0.8f);
    }
    return clip;
}

Clip putDownThud() {
    // A wooden "thock": the knock carries it, a short low body gives it weight.
    Clip clip;
    StruckDef knock;
    knock.seconds = 0.3;
    knock.frequency = 320.0;
    // The ratios are not whole multiples, which gives a knock rather than a clear note, and the
    // higher partials die sooner.
    knock.partials = {{1.0, 1.0, 0.16}, {1.58, 0.7, 0.1}, {2.4, 0.5, 0.07}, {3.9, 0.2, 0.04}};
    knock.attack = 0.001;
    clip.mix(0.0, renderStruck(knock));
    ToneDef body;
    body.seconds = 0.2;
    body.frequency = {{0.0, 170.0}, {0.05, 95.0}, {0.2, 80.0}};
    body.amplitude = Contour::strike(0.002, 0.15, 0.2);
    body.harmonics = {1.0f, 0.3f};
    clip.mix(0.0, renderTone(body), 0.5f);
    NoiseDef contact;
    contact.seconds = 0.015;
    // The filter keeps its band-pass default, so this is the centre of the band, not a cutoff.
    contact.frequency = 1800.0;
    contact.q = 1.0;
    contact.amplitude = Contour::strike(0.0005, 0.012, 0.015);
    contact.seed = 4;
    clip.mix(0.0, renderNoise(contact), 0.25f);
    return clip;
}

Clip removalWhoosh() {
    Clip clip;
    NoiseDef air;
    air.seconds = 0.6;
    // The band climbs and falls along with the loudness, peaking at 0.25 s against 0.22 s, and
    // this shared rise and fall makes the sweep.
    air.frequency = {{0.0, 500.0}, {0.25, 2200.0}, {0.6, 700.0}};
    air.q = 1.4;
    air.amplitude = {{0.0, 0.0}, {0.22, 1.0}, {0.35, 0.7}, {0.6, 0.0}};
    air.seed = 9;
    clip.mix(0.0, renderNoise(air));
    ToneDef poof;
    poof.seconds = 0.35;
    poof.frequency = {{0.0, 700.0}, {0.35, 220.0}};
    poof.amplitude = {{0.0, 0.0}, {0.05, 0.5}, {0.35, 0.0}};
    // Starting at 0.2 s puts the falling tone under the loudest part of the air.
    clip.mix(0.2, renderTone(poof), 0.25f);
    return clip;
}

Clip buttonClick() {
    Clip clip;
    StruckDef tick;
    tick.seconds = 0.12;
    tick.frequency = 1500.0;
    tick.partials = {{1.0, 1.0, 0.05}, {2.7, 0.25, 0.02}};
    tick.attack = 0.0008;
    clip.mix(0.0, renderStruck(tick));
    // A lower wooden knock under the tick: the tick's partials are down 60 dB within 0.05 s, and
    // the tock's lowest one takes 0.08 s.
    StruckDef tock;
    tock.seconds = 0.12;
    tock.frequency = 620.0;
    tock.partials = marimba(0.08);
    clip.mix(0.0, renderStruck(tock), 0.6f);
    return clip;
}

}  // namespace soundgen
