/*
 * Turns the selector text of a script line into a Selector. A table of prefixes decides the kind,
 * and text without a prefix can only be a world point. For the kinds that pick an object, the text
 * is taken apart from its end: first the #K index, then the bracketed field tests, and what
 * remains becomes the value. A helper that returns false makes parse return none.
 */
#include "platform/headless/Selector.h"

#include <charconv>

namespace platform {

namespace {

// The whole text must be one number, so "12px" and " 3" both fail.
bool parseFloat(std::string_view s, float& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc{} && p == end && !s.empty();
}

// Splits at the first comma, so "1,2,3" fails because "2,3" is not a number. `out` may be half
// written on failure.
bool parsePoint(std::string_view s, Vec2& out) {
    const auto comma = s.find(',');
    return comma != std::string_view::npos && parseFloat(s.substr(0, comma), out.x) &&
           parseFloat(s.substr(comma + 1), out.y);
}

// Takes a trailing "#K" off `s`.
bool takeIndex(std::string_view& s, int& index, std::string& error) {
    // Only the last # counts: "a#1#2" gives "a#1" with index 2.
    const auto hash = s.rfind('#');
    if (hash == std::string_view::npos) return true;
    const std::string_view digits = s.substr(hash + 1);
    // A # followed by anything but digits belongs to the text, so "Level #A" stays whole and the
    // index keeps its value.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return true;
    const char* end = digits.data() + digits.size();
    auto [p, ec] = std::from_chars(digits.data(), end, index);
    if (ec != std::errc{} || p != end) {
        error = "the index after # is too large";
        return false;
    }
    s = s.substr(0, hash);
    return true;
}

// "a=1,b=[1,2],c=x" -> pairs; commas inside brackets belong to the value.
bool parseFields(std::string_view s, std::vector<std::pair<std::string, std::string>>& out,
                 std::string& error) {
    int depth = 0;
    std::size_t start = 0;
    // Runs one step past the end, where a made-up comma closes the last field. An empty `s`
    // therefore yields one empty part and is refused, as in "type:Foo[]".
    for (std::size_t i = 0; i <= s.size(); ++i) {
        const char c = i < s.size() ? s[i] : ',';
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if (c != ',' || depth > 0) continue;
        const std::string_view part = s.substr(start, i - start);
        start = i + 1;
        // The first = splits, so "a=b=c" tests field a for "b=c", and "a=" tests for an empty
        // value.
        const auto eq = part.find('=');
        if (eq == std::string_view::npos || eq == 0) {
            error = "a field test must read field=value, not \"" + std::string(part) + "\"";
            return false;
        }
        out.emplace_back(std::string(part.substr(0, eq)), std::string(part.substr(eq + 1)));
    }
    return true;
}

struct Prefix {
    const char* text;
    Selector::Kind kind;
};
constexpr Prefix kPrefixes[] = {{"screen:", Selector::Kind::Screen}, {"name:", Selector::Kind::Name},
                                {"tag:", Selector::Kind::Tag},       {"type:", Selector::Kind::Type},
                                {"text:", Selector::Kind::Text},     {"button:", Selector::Kind::Button}};

}  // namespace

std::optional<Selector> Selector::parse(std::string_view text, std::string& error) {
    Selector s;
    s.written = std::string(text);
    const Prefix* prefix = nullptr;
    for (const auto& p : kPrefixes)
        if (text.rfind(p.text, 0) == 0) prefix = &p;
    if (!prefix) {
        if (text.find(',') != std::string_view::npos && parsePoint(text, s.point)) {
            s.kind = Kind::World;
            return s;
        }
        error = "\"" + std::string(text) +
                "\" is not a selector: use WX,WY, screen:SX,SY, name:PATH, tag:TAG, type:Class[field=value], "
                "text:TEXT or button:HANDLER";
        return std::nullopt;
    }
    s.kind = prefix->kind;
    std::string_view rest = text.substr(std::string_view(prefix->text).size());
    if (s.kind == Kind::Screen) {
        if (!parsePoint(rest, s.point)) {
            error = "\"" + std::string(text) + "\": a screen point reads screen:SX,SY in pixels";
            return std::nullopt;
        }
        return s;
    }
    // A path may itself contain #, so names keep it: "name:Item#2" looks for "Item#2". For the
    // others the index goes first, because it stands after the closing bracket.
    if (s.kind != Kind::Name && !takeIndex(rest, s.index, error)) return std::nullopt;
    if (s.kind == Kind::Type) {
        if (const auto open = rest.find('['); open != std::string_view::npos) {
            if (rest.back() != ']') {
                error = "\"" + std::string(text) + "\": the field tests end with ]";
                return std::nullopt;
            }
            // For "Foo[a=1]" `open` is 3 and the size 8, so this passes the 3 characters "a=1".
            if (!parseFields(rest.substr(open + 1, rest.size() - open - 2), s.fields, error))
                return std::nullopt;
            rest = rest.substr(0, open);
        }
    }
    // An empty text is a valid value, matching a Text that shows nothing. "type:[a=1]" ends here,
    // since no class is left.
    if (rest.empty() && s.kind != Kind::Text) {
        error = "\"" + std::string(text) + "\": nothing after \"" + prefix->text + "\"";
        return std::nullopt;
    }
    s.value = std::string(rest);
    return s;
}

}  // namespace platform
