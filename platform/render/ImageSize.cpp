/*
 * Finds a picture's size from an SVG's root tag or a PNG's first 24 bytes. The SVG path skips the
 * prolog to the root element, collects three attributes as views into the text, then turns them
 * into numbers, with the viewBox filling in for a missing or relative width or height. Since those
 * views borrow from the text, it must outlive the parse. Failures come back as a message that
 * begins with the file name, not as exceptions thrown by the parser itself.
 */
#include "platform/render/ImageSize.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

namespace platform {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// The size stays 0 by 0; the non-empty text is what makes ok() false.
ImageSizeResult failure(const std::string& fileName, const std::string& what) {
    return {{}, fileName + ": " + what};
}

// Finds the first element after the XML declaration, comments and a doctype; npos if none.
std::size_t findRootElement(std::string_view t) {
    std::size_t i = 0;
    while ((i = t.find('<', i)) != std::string_view::npos) {
        std::string_view rest = t.substr(i);
        std::size_t end;
        if (rest.starts_with("<?")) {
            end = t.find("?>", i);
            if (end != std::string_view::npos) end += 2;
        } else if (rest.starts_with("<!--")) {
            // Searching from i + 4 keeps the opening dashes from counting as part of the closing
            // "-->".
            end = t.find("-->", i + 4);
            if (end != std::string_view::npos) end += 3;
        } else if (rest.starts_with("<!")) {
            end = t.find('>', i);
            std::size_t subset = t.find('[', i);
            // In <!DOCTYPE svg [<!ENTITY a "b">]> the first '>' closes the entity, so the search
            // restarts after ']'. With no '[' subset is npos, which is never below end; a '['
            // beyond the first '>' belongs to later content and is ignored.
            if (subset < end) {  // an internal subset may hold '>'
                std::size_t subsetEnd = t.find(']', subset);
                end = subsetEnd == std::string_view::npos ? subsetEnd : t.find('>', subsetEnd);
            }
            if (end != std::string_view::npos) end += 1;
        } else {
            return i;
        }
        // An unclosed declaration or comment leaves no root to find.
        if (end == std::string_view::npos) return end;
        i = end;
    }
    return i;
}

struct RootAttributes {
    std::optional<std::string_view> width, height, viewBox;
};

// Reads the attributes of the element starting at `at` (its '<'); false when the tag is cut off.
bool readAttributes(std::string_view t, std::size_t at, std::string_view& name, RootAttributes& out) {
    std::size_t i = at + 1;
    // '/' and '>' end the name as well, so <svg/> and <svg> both give "svg".
    std::size_t nameEnd = t.find_first_of(" \t\r\n/>", i);
    if (nameEnd == std::string_view::npos) return false;
    name = t.substr(i, nameEnd - i);
    i = nameEnd;
    for (;;) {
        i = t.find_first_not_of(kSpace, i);
        if (i == std::string_view::npos) return false;
        // Only a '>' or '/' outside quotes gets here, because quoted values are jumped over whole.
        if (t[i] == '>' || t[i] == '/') return true;
        std::size_t eq = t.find('=', i);
        if (eq == std::string_view::npos) return false;
        std::string_view attr = t.substr(i, eq - i);
        // Drops the blanks before '=', so width = "5" still matches "width".
        attr = attr.substr(0, attr.find_last_not_of(kSpace) + 1);
        std::size_t quote = t.find_first_not_of(kSpace, eq + 1);
        if (quote == std::string_view::npos || (t[quote] != '"' && t[quote] != '\'')) return false;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        std::size_t close = t.find(t[quote], quote + 1);
        if (close == std::string_view::npos) return false;
        std::string_view value = t.substr(quote + 1, close - quote - 1);
        if (attr == "width")
            out.width = value;
        else if (attr == "height")
            out.height = value;
        else if (attr == "viewBox")
            out.viewBox = value;
        i = close + 1;
    }
}

std::string_view trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(kSpace);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(kSpace) - b + 1);
}

// A length in pixels at 96 per inch; nullopt for relative units (%, em, ex), which defer to the
// viewBox; false in `valid` when the text is no length at all.
std::optional<float> parseLength(std::string_view text, bool& valid) {
    // from_chars does not skip leading blanks, so they have to go first. A blank text becomes
    // empty and fails as no number.
    text = trim(text);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    valid = ec == std::errc();
    if (!valid) return std::nullopt;
    // What follows the number is the unit. "2em" reads as 2 with "em" left over, since an 'e'
    // without digits after it is not taken as an exponent.
    std::string_view unit =
        trim(std::string_view(end, static_cast<std::size_t>(text.data() + text.size() - end)));
    struct Unit {
        std::string_view name;
        float px;
    };
    static constexpr std::array<Unit, 6> kUnits{{{"", 1.f},
                                                 {"px", 1.f},
                                                 {"pt", 96.f / 72.f},
                                                 {"pc", 16.f},
                                                 {"mm", 96.f / 25.4f},
                                                 {"cm", 96.f / 2.54f}}};
    // A bare number counts as pixels; 72pt gives 72 * 96 / 72 = 96, and 10mm about 37.8.
    for (const Unit& u : kUnits)
        if (unit == u.name) return value * u.px;
    if (unit == "in") return value * 96.f;
    // Relative units are valid yet give no value, which lets the caller tell "use the viewBox"
    // from "malformed".
    valid = unit == "%" || unit == "em" || unit == "ex";
    return std::nullopt;
}

// The width and height of "minX minY width height" (spaces and/or commas); false if malformed.
bool parseViewBox(std::string_view text, float& w, float& h) {
    std::array<float, 4> v{};
    const char* p = text.data();
    const char* end = p + text.size();
    // Separators are skipped before each number, so "0,0 24, 12" gives w = 24 and h = 12. Fewer
    // than four numbers fail here, and anything but blanks after the fourth fails at the end.
    for (float& x : v) {
        while (p < end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\r' || *p == '\n')) ++p;
        auto [next, ec] = std::from_chars(p, end, x);
        if (ec != std::errc()) return false;
        p = next;
    }
    w = v[2];
    h = v[3];
    return trim(std::string_view(p, static_cast<std::size_t>(end - p))).empty();
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

ImageSizeResult parseSvgSize(std::string_view text, const std::string& fileName) {
    std::size_t root = findRootElement(text);
    if (root == std::string_view::npos) return failure(fileName, "no <svg> element");
    std::string_view name;
    RootAttributes attrs;
    if (!readAttributes(text, root, name, attrs)) return failure(fileName, "the <svg> tag is cut off");
    // The suffix test admits a namespace prefix, as in <svg:svg>.
    if (name != "svg" && !name.ends_with(":svg"))
        return failure(fileName, "the root element is <" + std::string(name) + ">, not <svg>");

    std::optional<float> width, height;
    // An absent attribute is no error: it leaves out empty for the viewBox to fill.
    auto readLength = [](const std::optional<std::string_view>& attr, std::optional<float>& out) {
        if (!attr) return true;
        bool valid = false;
        out = parseLength(*attr, valid);
        return valid;
    };
    if (!readLength(attrs.width, width))
        return failure(fileName, "bad width \"" + std::string(*attrs.width) + "\"");
    if (!readLength(attrs.height, height))
        return failure(fileName, "bad height \"" + std::string(*attrs.height) + "\"");
    // Each side falls back alone, without keeping proportions: height="10" with viewBox "0 0 200
    // 50" gives 200 by 10. A malformed viewBox is an error even when both lengths are known.
    if (attrs.viewBox) {
        float vw = 0, vh = 0;
        if (!parseViewBox(*attrs.viewBox, vw, vh))
            return failure(fileName, "bad viewBox \"" + std::string(*attrs.viewBox) + "\"");
        if (!width) width = vw;
        if (!height) height = vh;
    }
    if (!width || !height)
        return failure(fileName, "the <svg> root has neither width and height nor a viewBox");
    // from_chars accepts "nan" and "inf". Writing the test as !(x > 0) also catches NaN, for which
    // x <= 0 would be false.
    if (!(*width > 0) || !(*height > 0) || !std::isfinite(*width) || !std::isfinite(*height))
        return failure(fileName, "the picture's width and height must be positive");
    return {{*width, *height}, {}};
}

ImageSizeResult readSvgSize(const std::string& path) {
    std::optional<std::string> text = readFile(path);
    if (!text) return failure(path, "cannot be read");
    return parseSvgSize(*text, path);
}

ImageSizeResult readPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return failure(path, "cannot be read");
    // Covers the 8-byte signature, the first chunk's length and type (4 bytes each), then width at
    // 16 and height at 20.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The count comes first: a shorter file leaves zeros in head that must not be read as a size.
    if (in.gcount() != static_cast<std::streamsize>(head.size()) ||
        !std::equal(kSignature.begin(), kSignature.end(), head.begin()) ||
        std::string_view(reinterpret_cast<const char*>(head.data()) + 12, 4) != "IHDR")
        return failure(path, "is not a PNG file");
    // PNG stores integers high byte first, so bytes 0, 0, 1, 0 make 256 whatever the machine's own
    // order.
    auto be32 = [&](std::size_t at) {
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 |
               std::uint32_t(head[at + 2]) << 8 | std::uint32_t(head[at + 3]);
    };
    std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0) return failure(path, "has an empty picture");
    return {{static_cast<float>(w), static_cast<float>(h)}, {}};
}

}  // namespace platform
