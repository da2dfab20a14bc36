/*
 * Parses the alignment string into two enums and keeps the result until the string changes.
 * awake() goes through the same cache to log a string that does not parse.
 */
#include "platform/ui/Text.h"

#include "platform/scene/Engine.h"
#include "platform/ui/ObjectPath.h"

namespace platform {

Text::Alignment Text::parseAlignment(std::string_view text) {
    Alignment a;
    const auto dash = text.find('-');
    const std::string_view h = text.substr(0, dash);
    // Without a dash, `h` is the whole text and the vertical part defaults to middle. Only the
    // first dash splits, so "left-top-x" fails on "top-x".
    const std::string_view v =
        dash == std::string_view::npos ? std::string_view("middle") : text.substr(dash + 1);
    if (h == "left")
        a.h = HAlign::Left;
    else if (h == "center")
        a.h = HAlign::Center;
    else if (h == "right")
        a.h = HAlign::Right;
    else
        a.valid = false;
    if (v == "top")
        a.v = VAlign::Top;
    else if (v == "middle")
        a.v = VAlign::Middle;
    else if (v == "bottom")
        a.v = VAlign::Bottom;
    else
        a.valid = false;
    // One bad half discards both: "left-tpo" comes out centred, not left.
    if (!a.valid) a = {HAlign::Center, VAlign::Middle, false};
    return a;
}

Text::Alignment Text::aligned() const {
    // The flag forces the first parse, even if `alignment` happens to equal the initial
    // parsedAlignment_.
    if (!parsedOnce_ || parsedAlignment_ != alignment) {
        parsed_ = parseAlignment(alignment);
        parsedAlignment_ = alignment;
        parsedOnce_ = true;
    }
    return parsed_;
}

void Text::awake() {
    if (!aligned().valid)
        engine().log(objectPath(gameObject()) + ": Text: alignment \"" + alignment +
                     "\" is not \"left\", \"center\" or \"right\" with an optional \"-top\", \"-middle\" or "
                     "\"-bottom\"; centred");
}

}  // namespace platform
