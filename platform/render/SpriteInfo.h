#pragma once
// Where a sprite id's picture lives and its native size, looked up once per id.
// The id "group/name" names <artDir>/group/name.svg, or <artDir>/group/name.png when there is no SVG.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/ImageSize.h"

namespace platform {

class SpriteInfo {
public:
    enum class Format : std::uint8_t { Svg, Png };

    struct Entry {
        std::string path;  // the picture file; empty when none was found
        Format format = Format::Svg;
        ImageSize size;     // SVG units (100 = one world unit) or PNG pixels
        std::string error;  // names the id and the file; empty when the size is known
        bool ok() const { return error.empty(); }
    };

    explicit SpriteInfo(std::string artDir);

    // Ids come from content files and become paths, so only "segment/segment..." of letters,
    // digits, '_', '-' and '.' is accepted, and no segment may be "." or "..".
    static bool isValidId(std::string_view id);

    const Entry& find(const std::string& id);
    std::optional<ImageSize> nativeSize(const std::string& id);
    const std::string& artDir() const { return artDir_; }

private:
    Entry lookUp(const std::string& id) const;

    std::string artDir_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform
