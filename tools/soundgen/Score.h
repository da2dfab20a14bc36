#pragma once
// Writing music as text: "D5:.5 B4:.5 G4 r:2" is D5 for half a beat, B4 for half a beat, G4 for a
// beat (the default) and two beats of rest. A lone '|' is a bar line, there for the reader.
#include <string_view>
#include <vector>

namespace soundgen {

struct Note {
    double beat;   // start, counted from the start of the piece
    double beats;  // length
    double frequency;
};

// "A4" is 440 Hz; sharps with '#', flats with 'b' ("F#4", "Bb3"). 0 for a malformed name.
double noteFrequency(std::string_view name);
// The notes of a phrase placed from `startBeat` on; rests only move the time on.
std::vector<Note> parsePhrase(std::string_view phrase, double startBeat);
// The total length of a phrase in beats.
double phraseBeats(std::string_view phrase);

}  // namespace soundgen
