/*
 * Turns a pitch and a length into finished note samples by filling in a definition for a plucked,
 * harmonic, struck or noise renderer. Held notes are rendered longer than asked, to make room for
 * their release, while the percussive ones have fixed lengths. The result is a bare sample buffer,
 * and placing and scaling it is left to the caller.
 */
#include "tools/soundgen/Instruments.h"

#include <algorithm>

#include "tools/soundgen/Biquad.h"
#include "tools/soundgen/Clip.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Pluck.h"
#include "tools/soundgen/Tone.h"

namespace soundgen {
namespace {
// Lets a note ring for `seconds`, then fades it over `release` so no note stops dead.
void releaseAfter(std::vector<float>& samples, double seconds, double release) {
    const auto start = static_cast<std::size_t>(seconds * kSampleRate);
    const auto length = static_cast<std::size_t>(release * kSampleRate);
    // The min means this only ever shortens. Samples that end before `start` skip the fade
    // altogether.
    samples.resize(std::min(samples.size(), start + length));
    for (std::size_t i = start; i < samples.size(); ++i)
        samples[i] *= 1.0f - static_cast<float>(i - start) / static_cast<float>(length);
}
}  // namespace

std::vector<float> pluckedNote(double frequency, double seconds, std::uint64_t seed) {
    PluckDef def;
    def.frequency = frequency;
    // The extra 0.35 s is the release passed to releaseAfter below; change both together, or the
    // fade is cut short or the surplus is rendered in vain.
    def.seconds = seconds + 0.35;
    def.brightness = 0.4;
    def.sustain = 0.995;
    def.seed = seed;
    std::vector<float> out = renderPluck(def);
    Biquad mellow(Biquad::Kind::Lowpass, 3200.0, 0.7, kSampleRate);  // round off the pick noise
    for (float& s : out) s = mellow.process(s);
    releaseAfter(out, seconds, 0.35);
    return out;
}

std::vector<float> fluteNote(double frequency, double seconds) {
    ToneDef def;
    def.seconds = seconds + 0.12;
    def.frequency = frequency;
    // Points must stay in time order, so `seconds` may not be under 0.06. The last point falls on
    // the rendered end, so the tail closes at zero.
    def.amplitude = {{0.0, 0.0}, {0.06, 1.0}, {seconds, 0.85}, {seconds + 0.12, 0.0}};
    def.harmonics = {1.0f, 0.32f, 0.1f, 0.04f};
    def.vibratoRate = 5.0;
    // Vibrato waits 0.25 s and is full at 0.5 s, so short notes stay straight.
    def.vibratoDepth = {{0.0, 0.0}, {0.25, 0.0}, {0.5, 0.006}};
    return renderTone(def);
}

std::vector<float> padChord(std::span<const double> frequencies, double seconds) {
    const double total = seconds + 0.6;
    std::vector<float> out(static_cast<std::size_t>(total * kSampleRate), 0.0f);
    // A 220 Hz note becomes 219.45 and 220.55 Hz, which beat about once a second.
    const double detune[] = {0.9975, 1.0025};  // two voices slightly apart make it breathe
    for (double f : frequencies) {
        for (double d : detune) {
            ToneDef def;
            def.seconds = total;
            def.frequency = f * d;
            def.amplitude = {{0.0, 0.0}, {0.45, 1.0}, {seconds, 0.8}, {total, 0.0}};
            def.harmonics = {1.0f, 0.35f, 0.15f, 0.06f, 0.03f};
            const std::vector<float> voice = renderTone(def);
            // Half gain makes the detuned pair weigh as one voice. The chord is not scaled by its
            // number of notes, so more notes make it louder.
            for (std::size_t i = 0; i < out.size() && i < voice.size(); ++i) out[i] += voice[i] * 0.5f;
        }
    }
    return out;
}

std::vector<float> bassNote(double frequency, double seconds) {
    ToneDef def;
    def.seconds = seconds + 0.08;
    def.frequency = frequency;
    // The middle points scale with the note while attack and release stay fixed; time order needs
    // `seconds` to be at least 0.016.
    def.amplitude = {{0.0, 0.0}, {0.008, 1.0}, {seconds * 0.5, 0.75}, {seconds, 0.55}, {seconds + 0.08, 0.0}};
    def.harmonics = {1.0f, 0.45f, 0.18f, 0.06f};
    return renderTone(def);
}

std::vector<float> marimbaNote(double frequency) {
    StruckDef def;
    def.seconds = 0.7;
    def.frequency = frequency;
    def.partials = {{1.0, 1.0, 0.6}, {3.93, 0.18, 0.2}, {9.2, 0.03, 0.08}};
    def.attack = 0.003;
    return renderStruck(def);
}

std::vector<float> softKick() {
    ToneDef def;
    def.seconds = 0.3;
    def.frequency = {{0.0, 120.0}, {0.05, 58.0}, {0.3, 48.0}};
    // The level passes -60 dB at 0.283 s, so the sound can end at 0.3 s without a separate
    // release.
    def.amplitude = Contour::strike(0.003, 0.28, 0.3);
    return renderTone(def);
}

std::vector<float> shakerHit(std::uint64_t seed) {
    NoiseDef def;
    def.seconds = 0.07;
    def.frequency = 4200.0;
    def.q = 1.1;
    def.amplitude = {{0.0, 0.0}, {0.015, 1.0}, {0.07, 0.0}};
    def.seed = seed;
    return renderNoise(def);
}

std::vector<float> woodBlock() {
    StruckDef def;
    def.seconds = 0.12;
    def.frequency = 820.0;
    def.partials = {{1.0, 1.0, 0.07}, {2.72, 0.3, 0.035}};
    def.attack = 0.001;
    return renderStruck(def);
}

}  // namespace soundgen
