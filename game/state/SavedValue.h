#pragma once
// A save is outside input: damaged, edited by hand or written by another version, any key can hold
// any value of any type. Every read of a saved key goes through one of these ranges, with one
// policy:
//   - a key never written reads as the store's default (0, 0.0, ""), unreported;
//   - a value of the wrong type, or outside the key's range, is reported once per key on the
//     platform log ("save: KEY holds V, outside MIN..MAX; read as D") and read as follows: an
//     amount (a balance, a count, a level, a step) is clamped into its range; any other value (an
//     id, a start time, a choice) reads as its fallback, the value meaning "none" for that key;
//   - the read never writes: the save keeps what it holds until the game writes the key itself.
#include <cfloat>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct SavedRange {
    enum class Outside : std::uint8_t { Clamp, Fallback };
    int min = INT_MIN;
    int max = INT_MAX;
    Outside outside = Outside::Fallback;
    int fallback = 0;  // also what a value of the wrong type reads as

    // Every int is valid; only the type is checked.
    static constexpr SavedRange any() { return {}; }
    // An amount: clamped into min..max; a value of the wrong type reads as `min`.
    static constexpr SavedRange amount(int min = 0, int max = INT_MAX) {
        return {min, max, Outside::Clamp, min};
    }
    // An id or a choice: a value outside min..max reads as `fallback`.
    static constexpr SavedRange choice(int min, int max, int fallback = 0) {
        return {min, max, Outside::Fallback, fallback};
    }
    // A game clock value a timer started at. The clock never reads beyond a year of seconds and
    // timers are shorter than years, so a start beyond this is no clock reading; bounding it keeps
    // `now - start` inside int. It reads as 0, the start that means "finished".
    static constexpr int kStartTimeLimit = 1'000'000'000;
    static constexpr SavedRange startTime() { return choice(-kStartTimeLimit, kStartTimeLimit, 0); }

    bool holds(int value) const { return value >= min && value <= max; }
    // What a stored `value` reads as.
    int read(int value) const;
};

struct SavedFloatRange {
    float min = -FLT_MAX;
    float max = FLT_MAX;
    float fallback = 0.0f;  // what NaN, infinity and the wrong type read as

    // Clamped into min..max.
    static constexpr SavedFloatRange amount(float min, float max) { return {min, max, min}; }

    bool holds(float value) const { return value >= min && value <= max; }  // false for NaN
    float read(float value) const;
};

// The report line of a value outside its range, e.g. "save: coin holds -5, outside 0..2147483647;
// read as 0".
std::string outsideRangeReport(std::string_view key, std::string_view value, std::string_view range,
                               std::string_view readAs);
// The report line of a value of the wrong type, e.g. "save: level holds a string where an int
// belongs; read as 1".
std::string wrongTypeReport(std::string_view key, std::string_view held, std::string_view wanted,
                            std::string_view readAs);
// A float as the reports show it: shortest form, "nan" and "inf" as such.
std::string savedFloatText(float value);

}  // namespace game
