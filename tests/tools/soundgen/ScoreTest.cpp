// Writing music as text: note names and phrase timing.
#include <gtest/gtest.h>

#include "tools/soundgen/Score.h"

namespace soundgen {
namespace {

TEST(Score, NamesNotesInEqualTemperament) {
    struct Case {
        const char* name;
        double hz;
    };
    const Case cases[] = {{"A4", 440.0},    {"A3", 220.0},  {"C4", 261.626}, {"F#4", 369.994},
                          {"Bb3", 233.082}, {"G2", 97.999}, {"E5", 659.255}};
    for (const Case& c : cases) EXPECT_NEAR(noteFrequency(c.name), c.hz, 0.01) << c.name;
    // Malformed names give 0 rather than a nearby pitch: empty, a letter past G, no octave, an
    // unknown accidental, an octave of two digits.
    for (const char* bad : {"", "H4", "A", "A#", "Ax4", "A44"}) EXPECT_EQ(noteFrequency(bad), 0.0) << bad;
}

// From beat 8, D5 takes 0.5 and the rest 1.5, so G4 lands on 10. With no length given it lasts 1
// beat, which puts A4 on 11. The phrase length counts the rest too: 0.5 + 1.5 + 1 + 2 = 5.
TEST(Score, PlacesNotesAfterRestsAndIgnoresBarLines) {
    const std::vector<Note> notes = parsePhrase("D5:.5 r:1.5 | G4 A4:2", 8.0);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_DOUBLE_EQ(notes[0].beat, 8.0);
    EXPECT_DOUBLE_EQ(notes[0].beats, 0.5);
    EXPECT_DOUBLE_EQ(notes[1].beat, 10.0);
    EXPECT_DOUBLE_EQ(notes[1].beats, 1.0);
    EXPECT_DOUBLE_EQ(notes[2].beat, 11.0);
    EXPECT_NEAR(notes[2].frequency, 440.0, 1e-9);
    EXPECT_DOUBLE_EQ(phraseBeats("D5:.5 r:1.5 | G4 A4:2"), 5.0);
}

}  // namespace
}  // namespace soundgen
