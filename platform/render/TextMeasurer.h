#pragma once
// How big a text will be once drawn, for layout code that must not know the font back end.
#include <string_view>

namespace platform {

struct TextSize {
    float width = 0, height = 0;
    bool operator==(const TextSize&) const = default;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The extent of a UTF-8 text; wrapWidth > 0 wraps it at that width (in pixels), as
    // DrawText with wrap set does, and 0 keeps it on one line per '\n'.
    virtual TextSize measure(std::string_view text, float sizePx, bool bold, float wrapWidth) = 0;
};

}  // namespace platform
