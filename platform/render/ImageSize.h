#pragma once
// Native sizes of picture files read from their headers, without decoding them.
#include <string>
#include <string_view>

namespace platform {

struct ImageSize {
    float width = 0, height = 0;  // SVG user units (100 = one world unit), or PNG pixels
    bool operator==(const ImageSize&) const = default;
};

struct ImageSizeResult {
    ImageSize size;
    std::string error;  // names the file and what is wrong with it; empty on success
    bool ok() const { return error.empty(); }
};

// The root <svg> element's width and height (px, pt, pc, mm, cm, in), each falling back to the
// viewBox's when absent, as the rasteriser does. `fileName` only goes into the error text.
ImageSizeResult parseSvgSize(std::string_view text, const std::string& fileName);
ImageSizeResult readSvgSize(const std::string& path);
// The width and height in the PNG header.
ImageSizeResult readPngSize(const std::string& path);

}  // namespace platform
