/*
 * Turns a phrase of text into timed notes. forEachToken splits it at spaces and hands each pitch
 * and length to a callback; parsePhrase uses that to place notes and phraseBeats to add up
 * lengths, so the two agree on how long a phrase lasts.
 */
#include "tools/soundgen/Score.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <string>

namespace soundgen {
namespace {
// The pitch is a view into the phrase, so a token must not outlive that text.
struct Token {
    std::string_view pitch;
    double beats = 1.0;
};

// Where asserts are compiled out, unreadable, zero or negative lengths count as one beat.
double parseBeats(std::string_view text) {
    // std::from_chars wants a leading digit for ".5".
    const std::string padded = text.starts_with('.') ? "0" + std::string(text) : std::string(text);
    double value = 0.0;
    const auto result = std::from_chars(padded.data(), padded.data() + padded.size(), value);
    assert(result.ec == std::errc() && value > 0.0);
    return result.ec == std::errc() && value > 0.0 ? value : 1.0;
}

template <typename Fn>
void forEachToken(std::string_view phrase, Fn fn) {
    std::size_t pos = 0;
    while (pos < phrase.size()) {
        while (pos < phrase.size() && phrase[pos] == ' ') ++pos;
        std::size_t end = phrase.find(' ', pos);
        if (end == std::string_view::npos) end = phrase.size();
        // Trailing spaces leave end equal to pos, so no token comes out. A bar line is passed over
        // and takes no time.
        if (end > pos && phrase.substr(pos, end - pos) != "|") {
            const std::string_view word = phrase.substr(pos, end - pos);
            const std::size_t colon = word.find(':');
            Token token{word.substr(0, colon)};
            if (colon != std::string_view::npos) token.beats = parseBeats(word.substr(colon + 1));
            fn(token);
        }
        pos = end;
    }
}
}  // namespace

double noteFrequency(std::string_view name) {
    // Semitones above the C of the same octave; octave numbers change at C, which is why A is 9.
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0.0;
    int semitone = kSemitoneOfLetter[name[0] - 'A'];
    std::size_t pos = 1;
    if (name[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (name[pos] == 'b') {
        --semitone;
        ++pos;
    }
    if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '9') return 0.0;
    const int octave = name[pos] - '0';
    // C5 gives (5 - 4) * 12 + 0 - 9 = 3, and 440 * 2^(3/12) is about 523.25 Hz.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

std::vector<Note> parsePhrase(std::string_view phrase, double startBeat) {
    std::vector<Note> notes;
    double beat = startBeat;
    forEachToken(phrase, [&](const Token& token) {
        if (token.pitch != "r") {
            const double f = noteFrequency(token.pitch);
            assert(f > 0.0);
            if (f > 0.0) notes.push_back({beat, token.beats, f});
        }
        // Time moves on for rests too, which keeps later notes in place.
        beat += token.beats;
    });
    return notes;
}

double phraseBeats(std::string_view phrase) {
    double beats = 0.0;
    forEachToken(phrase, [&](const Token& token) { beats += token.beats; });
    return beats;
}

}  // namespace soundgen
