/*
 * Splits a handler text into a name and an optional whole number, ignoring spaces and tabs around
 * either part.
 */
#include "platform/ui/ButtonHandler.h"

#include <charconv>

namespace platform {

namespace {
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

HandlerName HandlerName::parse(std::string_view text) {
    text = trim(text);
    HandlerName out;
    const auto open = text.find('(');
    if (open == std::string_view::npos) {
        out.name = std::string(text);
        out.valid = !text.empty();
        return out;
    }
    out.name = std::string(trim(text.substr(0, open)));
    const std::string_view rest = text.substr(open + 1);
    const auto close = rest.find(')');
    // With no ')' close is npos and this takes all the rest; the check below then rejects the
    // text.
    const std::string_view arg = trim(rest.substr(0, close));
    int value = 0;
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), value);
    // The number must fill the brackets: "tab(2x)" stops at the x and "tab(99999999999)" is out of
    // range for an int, so both are invalid, while "tab( -3 )" gives -3.
    out.valid = !out.name.empty() && close != std::string_view::npos &&
                trim(rest.substr(close + 1)).empty() && ec == std::errc() && end == arg.data() + arg.size() &&
                !arg.empty();
    out.argument = out.valid ? value : 0;
    return out;
}

}  // namespace platform
