/*
 * Resolves a sprite id to a picture file and its size, and keeps the outcome in a map. An id is
 * checked before it is joined to the art directory, so a malformed one never reaches the file
 * system. Failures are stored like successes, so a picture added after a failed lookup stays
 * unseen by this object.
 */
#include "platform/render/SpriteInfo.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace platform {
namespace {

bool isIdChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// The error_code overload reports trouble as false instead of throwing.
bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

SpriteInfo::SpriteInfo(std::string artDir) : artDir_(std::move(artDir)) {}

bool SpriteInfo::isValidId(std::string_view id) {
    if (id.empty()) return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = id.find('/', start);
        std::string_view segment = id.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // An empty segment comes from a leading, trailing or doubled slash, so "/a", "a/" and
        // "a//b" are all refused.
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment)
            if (!isIdChar(c)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

const SpriteInfo::Entry& SpriteInfo::find(const std::string& id) {
    auto it = entries_.find(id);
    // References to unordered_map elements survive rehashing, so an entry handed out earlier stays
    // valid as more ids are added.
    if (it == entries_.end()) it = entries_.emplace(id, lookUp(id)).first;
    return it->second;
}

std::optional<ImageSize> SpriteInfo::nativeSize(const std::string& id) {
    const Entry& entry = find(id);
    if (!entry.ok()) return std::nullopt;
    return entry.size;
}

SpriteInfo::Entry SpriteInfo::lookUp(const std::string& id) const {
    Entry entry;
    const std::string prefix = "sprite \"" + id + "\": ";
    if (!isValidId(id)) {
        entry.error = prefix + "not an id of the form group/name";
        return entry;
    }
    const std::string base = artDir_ + "/" + id;
    ImageSizeResult size;
    if (isFile(base + ".svg")) {
        entry.path = base + ".svg";
        size = readSvgSize(entry.path);
    } else if (isFile(base + ".png")) {
        entry.path = base + ".png";
        entry.format = Format::Png;
        size = readPngSize(entry.path);
    } else {
        entry.error = prefix + "neither " + base + ".svg nor " + base + ".png exists";
        return entry;
    }
    // If the header could not be read, path and format stay set beside the error, so a non-empty
    // path alone does not mean a known size.
    entry.size = size.size;
    if (!size.ok()) entry.error = prefix + size.error;
    return entry;
}

}  // namespace platform
