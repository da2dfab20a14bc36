/*
 * Turns a stored number into one the game can use, and words the log lines for values that do not
 * fit. Nothing here logs or writes to the save.
 */
#include "game/state/SavedValue.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace game {

namespace {

// "an int", "a float", "a string".
std::string withArticle(std::string_view type) { return (type == "int" ? "an " : "a ") + std::string(type); }

}  // namespace

int SavedRange::read(int value) const {
    if (holds(value)) return value;
    if (outside == Outside::Fallback) return fallback;
    // With amount(0, 10), -5 reads as 0 and 12 as 10. The clamp needs min <= max.
    return std::clamp(value, min, max);
}

float SavedFloatRange::read(float value) const {
    // Must come before the clamp: NaN fails both of its comparisons and would pass through.
    // Infinity also reads as the fallback, not as max.
    if (!std::isfinite(value)) return fallback;
    return std::clamp(value, min, max);
}

std::string outsideRangeReport(std::string_view key, std::string_view value, std::string_view range,
                               std::string_view readAs) {
    std::string line = "save: ";
    line.append(key).append(" holds ").append(value).append(", outside ").append(range);
    return line.append("; read as ").append(readAs);
}

std::string wrongTypeReport(std::string_view key, std::string_view held, std::string_view wanted,
                            std::string_view readAs) {
    std::string line = "save: ";
    line.append(key)
        .append(" holds ")
        .append(withArticle(held))
        .append(" where ")
        .append(withArticle(wanted));
    return line.append(" belongs; read as ").append(readAs);
}

std::string savedFloatText(float value) {
    // Handled by hand, because the text a stream gives for NaN and infinity varies by platform.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace game
