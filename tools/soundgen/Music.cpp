// The farm tune in G major at 100 beats a minute: four 8-bar sections (theme, answer, bridge,
// theme again with a turnaround back to the start), 76.8 s in all, so nothing repeats for over a
// minute. Each section changes the lead or the accompaniment to keep the ear interested.
#include "tools/soundgen/Music.h"

#include <array>
#include <cassert>
#include <string>
#include <string_view>
#include <vector>

#include "tools/soundgen/Biquad.h"
#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Reverb.h"
#include "tools/soundgen/Rng.h"
#include "tools/soundgen/Score.h"

namespace soundgen {
namespace {
constexpr int kBeatsPerBar = 4;
constexpr int kBarsPerSection = 8;
// 44100 * 60 / 100 = 26460 samples. The whole number keeps beats from drifting against the loop's
// length.
constexpr auto kSamplesPerBeat = static_cast<std::size_t>(kSampleRate * 60 / kMusicBpm);
static_assert(kSampleRate * 60 % static_cast<int>(kMusicBpm) == 0, "beats must fall on whole samples");
constexpr double kSecondsPerBeat = 60.0 / kMusicBpm;

// Notes are kept as names and turned into frequencies when played. The pad is voiced low, and the
// strums reuse it an octave up.
struct Chord {
    std::string_view name;
    std::string_view root, fifth;  // bass
    std::array<std::string_view, 3> pad;
    std::array<std::string_view, 4> arpeggio;
};

constexpr Chord kChords[] = {
    {"G", "G2", "D3", {"G3", "B3", "D4"}, {"G4", "B4", "D5", "B4"}},
    {"D", "D3", "A2", {"F#3", "A3", "D4"}, {"F#4", "A4", "D5", "A4"}},
    {"Em", "E2", "B2", {"G3", "B3", "E4"}, {"E4", "G4", "B4", "G4"}},
    {"C", "C3", "G2", {"G3", "C4", "E4"}, {"E4", "G4", "C5", "G4"}},
    {"Am", "A2", "E3", {"A3", "C4", "E4"}, {"E4", "A4", "C5", "A4"}},
    {"Am7", "A2", "E3", {"G3", "C4", "E4"}, {"E4", "G4", "C5", "A4"}},
    {"D7", "D3", "A2", {"F#3", "A3", "C4"}, {"F#4", "A4", "C5", "A4"}},
};

// Names must match the table exactly. An unknown one stops a build with asserts; without them it
// plays as G.
const Chord& chordNamed(std::string_view name) {
    for (const Chord& c : kChords)
        if (c.name == name) return c;
    assert(false && "chord missing from the table");
    return kChords[0];
}

enum class Lead { Pluck, Flute, PluckWithLowFlute };
// OomPah puts the root on the first beat and the fifth on the third. Bounce adds a short note half
// a beat before the third beat and another before the next bar. Long holds two half-bar notes.
enum class Bass { OomPah, Bounce, Long };

// arrangement() fills these fields by position, so a change of order here must be made there too,
// above all among the four neighbouring bools.
struct Section {
    // One chord per bar, or two ("Am D") sharing it half and half.
    std::array<std::string_view, kBarsPerSection> chords;
    std::string melody;  // 32 beats; '|' marks bars for the reader
    Lead lead;
    Bass bass;
    bool pad, arpeggios, strums, woodBlock;
    int kickFromBar;  // bars before this one have no kick
};

// Bars 1-6 of the theme, shared by its first and last statements.
constexpr std::string_view kThemeOpening =
    "D5:.5 B4:.5 G4 B4:.5 D5:.5 G5 | F#5 E5:.5 D5:.5 A4:2 | G5:.5 F#5:.5 E5 B4 E5 | "
    "E5:1.5 D5:.5 C5 r | B4:.5 C5:.5 D5 G4 B4 | C5:.5 D5:.5 E5 G5 E5 | ";

// Sections play in list order. The shared opening fills six bars, so each section using it adds
// two of its own. The number of sections times eight must equal kMusicBars: an extra section would
// wrap round and sound on top of the first, and a missing one would leave its bars without notes.
std::vector<Section> arrangement() {
    const std::string opening(kThemeOpening);
    return {
        {{"G", "D", "Em", "C", "G", "C", "D", "G"},
         opening + "D5 A4:.5 B4:.5 C5 A4 | G4:3 r",
         Lead::Pluck,
         Bass::OomPah,
         true,
         false,
         false,
         false,
         0},
        {{"G", "D", "Em", "C", "Am", "D", "G", "G"},
         "D5:.5 B4:.5 G4:.5 A4:.5 B4 D5 | A4 D5:.5 E5:.5 F#5:2 | E5:.5 F#5:.5 G5 F#5:.5 E5:.5 B4 | "
         "C5 E5 G5:1.5 r:.5 | E5 D5:.5 C5:.5 A4:2 | F#4:.5 A4:.5 D5 C5:.5 B4:.5 A4 | B4 D5 G5:2 | "
         "r D5:.5 B4:.5 G4:2",
         Lead::Flute,
         Bass::Bounce,
         false,
         true,
         false,
         false,
         0},
        {{"C", "G", "Am", "Em", "C", "G", "Am D", "D"},
         "E5:2 G5 E5 | D5:2 B4:2 | C5 E5 A5 G5 | G5:1.5 F#5:.5 E5:2 | E5:.5 F#5:.5 G5 E5 C5 | "
         "D5 B4 G4 B4 | C5 A4 D5 F#5 | D5 E5:.5 F#5:.5 A5 F#5",
         Lead::Pluck,
         Bass::Long,
         true,
         false,
         true,
         false,
         4},
        {{"G", "D", "Em", "C", "G", "C", "Am7", "D7"},
         opening + "C5 B4:.5 A4:.5 E5 C5 | D5 C5:.5 A4:.5 F#4 A4",
         Lead::PluckWithLowFlute,
         Bass::OomPah,
         true,
         false,
         false,
         true,
         0},
    };
}

// Stem levels, balanced by measuring each stem's loudness: the lead on top, the rest beneath.
constexpr float kPluckLead = 0.9f;
constexpr float kFluteLead = 0.24f;
constexpr float kLowFlute = 0.16f;
constexpr float kPad = 0.045f;
constexpr float kBass = 0.3f;
constexpr float kArpeggio = 0.16f;
constexpr float kStrum = 0.2f;
constexpr float kKick = 0.42f;
constexpr float kShaker = 0.05f;
constexpr float kWoodBlock = 0.07f;
// Share of the reverb's output added to the dry mix, which itself stays at full level.
constexpr float kReverbSend = 0.22f;

// Holds the loop at its full length from the start, and the one random stream that all parts
// share. Each seed or humanised gain takes the next draw, so an added note or a changed playing
// order alters the variation of what is drawn after it.
class Band {
public:
    explicit Band(std::size_t beats) : rng_(2024) { loop_.samples.assign(beats * kSamplesPerBeat, 0.0f); }

    void play(double beat, const std::vector<float>& sound, float gain) {
        // Beat 1.5 lands on sample 39690. A tail that runs past the last bar is added to the
        // first, which is what lets the loop's end flow into its start. The beat must not be
        // negative.
        loop_.mixWrapped(static_cast<std::size_t>(beat * kSamplesPerBeat), sound, gain);
    }
    // A little life: no two notes of a part are struck quite alike.
    float humanise(float gain) { return gain * static_cast<float>(rng_.between(0.85, 1.0)); }
    std::uint64_t seed() { return rng_.next(); }
    Clip& loop() { return loop_; }

private:
    Clip loop_;
    Rng rng_;
};

void playLead(Band& band, const Section& s, double start) {
    for (const Note& n : parsePhrase(s.melody, start)) {
        const double seconds = n.beats * kSecondsPerBeat;
        if (s.lead == Lead::Flute) {
            // The shortened note still overlaps the next one a little: one beat is 0.6 s, the
            // flute holds for 0.552 s and its 0.12 s release ends at 0.672 s.
            band.play(n.beat, fluteNote(n.frequency, seconds * 0.92), band.humanise(kFluteLead));
            continue;
        }
        band.play(n.beat, pluckedNote(n.frequency, seconds, band.seed()), band.humanise(kPluckLead));
        // Doubles the plucked note an octave down, at a fixed gain that takes no random draw.
        if (s.lead == Lead::PluckWithLowFlute)
            band.play(n.beat, fluteNote(n.frequency / 2.0, seconds * 0.92), kLowFlute);
    }
}

void playBass(Band& band, Bass style, const Chord& chord, double beat, double beats) {
    const double root = noteFrequency(chord.root);
    const double fifth = noteFrequency(chord.fifth);
    auto note = [&](double at, double f, double length) {
        band.play(beat + at, bassNote(f, length * kSecondsPerBeat), band.humanise(kBass));
    };
    // A chord of half a bar ignores the style, since the patterns below would place notes under
    // the following chord. With 2 beats it plays the root at 0 and 1, for 0.9 beats each; a full
    // bar in Long plays the root at 0 and the fifth at 2, for 1.9 beats each.
    if (beats < kBeatsPerBar || style == Bass::Long) {
        note(0.0, root, beats * 0.5 - 0.1);
        note(beats * 0.5, beats < kBeatsPerBar ? root : fifth, beats * 0.5 - 0.1);
        return;
    }
    note(0.0, root, 0.9);
    note(2.0, fifth, 0.9);
    if (style == Bass::Bounce) {
        // These two come out of time order, which does no harm because the loop only sums.
        note(1.5, fifth, 0.4);
        note(3.5, root, 0.4);
    }
}

void playHarmony(Band& band, const Section& s, const Chord& chord, double beat, double beats) {
    if (s.pad) {
        std::vector<double> voicing;
        for (std::string_view n : chord.pad) voicing.push_back(noteFrequency(n));
        // The pad's 0.6 s release runs on under the slow attack of the next chord, so the changes
        // blend.
        band.play(beat, padChord(voicing, beats * kSecondsPerBeat), kPad);
    }
    // Two notes a beat: a full bar runs through the four-note figure twice, a half bar once. Notes
    // between the beats are softer.
    if (s.arpeggios)
        for (int i = 0; i < static_cast<int>(beats * 2); ++i)
            band.play(beat + 0.5 * i,
                      marimbaNote(noteFrequency(chord.arpeggio[static_cast<std::size_t>(i % 4)])),
                      band.humanise(i % 2 == 0 ? kArpeggio : kArpeggio * 0.7f));
    // Beats count from 0, so strums fall on the second and fourth beat of a bar, and a half-bar
    // chord gets one. The strings follow each other by 0.03 beats, or 18 ms.
    if (s.strums)
        for (double at = 1.0; at < beats; at += 2.0)
            for (std::size_t k = 0; k < chord.pad.size(); ++k)  // a quick down-strum, an octave up
                band.play(beat + at + 0.03 * static_cast<double>(k),
                          pluckedNote(2.0 * noteFrequency(chord.pad[k]), 0.3 * kSecondsPerBeat, band.seed()),
                          band.humanise(kStrum));
}

void playDrums(Band& band, const Section& s, int bar, double beat) {
    // `bar` counts from 0 within the section, so a value of 4 brings the kick in with the fifth
    // bar.
    if (bar >= s.kickFromBar) {
        band.play(beat, softKick(), kKick);
        band.play(beat + 2.0, softKick(), kKick * 0.8f);
    }
    // Odd eighths lie between the beats and get the full level, those on the beat half of it.
    for (int eighth = 0; eighth < kBeatsPerBar * 2; ++eighth)
        band.play(beat + 0.5 * eighth, shakerHit(band.seed()),
                  band.humanise(eighth % 2 ? kShaker : kShaker * 0.5f));
    if (s.woodBlock) {
        band.play(beat + 1.0, woodBlock(), kWoodBlock);
        band.play(beat + 3.0, woodBlock(), kWoodBlock);
    }
}

std::vector<std::string_view> splitChords(std::string_view bar) {
    std::vector<std::string_view> out;
    const std::size_t space = bar.find(' ');
    // Without a space, find returns npos and substr takes the whole text. Only the first space
    // splits, so a bar can hold two chords at most. The views point into the given text, which
    // must outlive them.
    out.push_back(bar.substr(0, space));
    if (space != std::string_view::npos) out.push_back(bar.substr(space + 1));
    return out;
}
}  // namespace

Clip farmTheme() {
    const std::vector<Section> sections = arrangement();
    // 32 bars of 4 beats make 128 beats, or 3386880 samples.
    Band band(static_cast<std::size_t>(kMusicBars * kBeatsPerBar));
    for (std::size_t si = 0; si < sections.size(); ++si) {
        const Section& s = sections[si];
        const double sectionStart = static_cast<double>(si * kBarsPerSection * kBeatsPerBar);
        // A melody of the wrong length would leave a gap or run into the next section, as notes
        // are placed by beat alone.
        assert(phraseBeats(s.melody) == kBarsPerSection * kBeatsPerBar);
        playLead(band, s, sectionStart);
        for (int bar = 0; bar < kBarsPerSection; ++bar) {
            const double barStart = sectionStart + bar * kBeatsPerBar;
            const std::vector<std::string_view> chords = splitChords(s.chords[static_cast<std::size_t>(bar)]);
            // "Am D" gives 2 beats to each chord, the second starting 2 beats into the bar.
            const double beats = static_cast<double>(kBeatsPerBar) / static_cast<double>(chords.size());
            for (std::size_t c = 0; c < chords.size(); ++c) {
                const Chord& chord = chordNamed(chords[c]);
                playBass(band, s.bass, chord, barStart + beats * static_cast<double>(c), beats);
                playHarmony(band, s, chord, barStart + beats * static_cast<double>(c), beats);
            }
            playDrums(band, s, bar, barStart);
        }
    }

    Clip& loop = band.loop();
    Reverb room(kSampleRate);
    // Taken from the finished dry mix, before any of it is changed, so all parts share one room.
    // The sum below needs `wet` to be no longer than the loop.
    const std::vector<float> wet = room.processLoop(loop.samples);
    for (std::size_t i = 0; i < wet.size(); ++i) loop.samples[i] += wet[i] * kReverbSend;
    // Keep the top soft; the filter runs one lap first so its memory at the seam is the loop's own.
    Biquad soften(Biquad::Kind::Lowpass, 6000.0, 0.7, kSampleRate);
    for (float s : loop.samples) soften.process(s);
    for (float& s : loop.samples) s = soften.process(s);
    // The name is a reference into `band`, so this returns a copy that outlives it.
    return loop;
}

}  // namespace soundgen
