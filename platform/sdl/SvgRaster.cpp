/*
 * Rasterises an SVG file to a surface of a wanted size, splitting large pictures into horizontal
 * bands drawn on several threads. The root tag is parsed just far enough to rewrite its size and
 * view box, so that each band becomes a complete document showing only its own rows. The finished
 * bands are then copied one below the other into a single surface. Whenever the root is not
 * understood, the picture is small, there is one core or a band fails, the untouched text is
 * rasterised in one piece instead.
 */
#include "platform/sdl/SvgRaster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Below this many pixels a picture is rasterised in one piece: threads would cost more than they save.
constexpr long kBandedPixels = 256L * 256L;
constexpr int kMaxBands = 8;
// Limits the split for low pictures: 300 rows allow 300 / 64 = 4 bands, however many cores there
// are.
constexpr int kMinBandRows = 64;

// The root element's size in the picture's own units and its view box.
struct RootBox {
    std::size_t tagBegin = 0, tagEnd = 0;  // "<svg ... >", the text the bands replace
    float width = 0, height = 0;
    // Without a viewBox attribute this is 0, 0, width, height, so one unit of the view is one unit
    // of the picture.
    float viewX = 0, viewY = 0, viewW = 0, viewH = 0;
};

// [begin, end) of ` name="value"` in the tag, leading space included, and the value.
struct Attribute {
    // In `<svg width="10">` the range is [4, 15), so erasing it leaves no stray space. The value
    // is a view into the tag and lasts only as long as that text is unchanged.
    std::size_t begin = 0, end = 0;
    std::string_view value;
};

std::optional<Attribute> findAttribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const std::size_t equals = at + name.size();
        // Whitespace before the name and '=' right after it are required, so a search for "width"
        // passes over "stroke-width" and goes on to the next match.
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        if (!starts || equals + 1 >= tag.size() || tag[equals] != '=') continue;
        const char quote = tag[equals + 1];
        if (quote != '"' && quote != '\'') return std::nullopt;
        const std::size_t close = tag.find(quote, equals + 2);
        if (close == std::string_view::npos) return std::nullopt;
        return Attribute{at - 1, close + 1, tag.substr(equals + 2, close - equals - 2)};
    }
    return std::nullopt;
}

// Plain numbers separated by spaces or commas, optionally in "px"; nothing else.
std::optional<std::vector<float>> numbers(std::string_view text, std::size_t count) {
    std::vector<float> out;
    // strtof needs a terminated string, which a view into the tag is not.
    std::string copy(text);
    const char* p = copy.c_str();
    while (out.size() < count) {
        char* end = nullptr;
        const float v = std::strtof(p, &end);
        // No progress means there is no number here, which also covers empty text and too few
        // values.
        if (end == p || !std::isfinite(v)) return std::nullopt;
        out.push_back(v);
        p = end;
        if (std::strncmp(p, "px", 2) == 0) p += 2;
        while (*p == ' ' || *p == ',') ++p;
    }
    // Anything left over refuses the whole value: "100%" or "10mm" cannot be taken as plain units,
    // nor can a fifth number in a view box.
    if (*p != '\0') return std::nullopt;
    return out;
}

// Returning nullopt is not an error: it sends the caller to the one-piece raster, so any root
// whose bands might not line up is turned down here.
std::optional<RootBox> findRoot(std::string_view svg) {
    RootBox box;
    box.tagBegin = svg.find("<svg");
    if (box.tagBegin == std::string_view::npos) return std::nullopt;
    box.tagEnd = svg.find('>', box.tagBegin);
    if (box.tagEnd == std::string_view::npos) return std::nullopt;
    ++box.tagEnd;
    const std::string_view tag = svg.substr(box.tagBegin, box.tagEnd - box.tagBegin);
    const auto width = findAttribute(tag, "width"), height = findAttribute(tag, "height");
    if (!width || !height) return std::nullopt;
    const auto w = numbers(width->value, 1), h = numbers(height->value, 1);
    if (!w || !h || !((*w)[0] > 0) || !((*h)[0] > 0)) return std::nullopt;
    box.width = (*w)[0];
    box.height = (*h)[0];
    box.viewW = box.width;
    box.viewH = box.height;
    // Both axes must scale alike. A 200x100 picture with view box "0 0 20 10" has 10 on both and
    // passes; with "0 0 20 20" it has 10 and 5 and is refused.
    if (const auto view = findAttribute(tag, "viewBox")) {
        const auto v = numbers(view->value, 4);
        if (!v || !((*v)[2] > 0) || !((*v)[3] > 0)) return std::nullopt;
        box.viewX = (*v)[0];
        box.viewY = (*v)[1];
        box.viewW = (*v)[2];
        box.viewH = (*v)[3];
        // A view box stretched unevenly would be aligned differently once cut into bands.
        if (std::abs(box.width / box.viewW - box.height / box.viewH) > 1e-4f * box.width / box.viewW)
            return std::nullopt;
    }
    // Bands have other proportions than the whole, so an explicit alignment rule could act
    // differently on them.
    if (findAttribute(tag, "preserveAspectRatio")) return std::nullopt;
    return box;
}

// The same drawing with the root cut down to rows [top, top + rows) of the picture at `scale`.
std::string bandDocument(std::string_view svg, const RootBox& box, float scale, int top, int rows) {
    std::string tag(svg.substr(box.tagBegin, box.tagEnd - box.tagBegin));
    // Each attribute is searched for afresh, because erasing one shifts the positions of the rest.
    for (const char* name : {"width", "height", "viewBox"})
        if (const auto a = findAttribute(tag, name)) tag.erase(a->begin, a->end - a->begin);
    // For a 100x100 picture with view box "0 0 50 50" at scale 4, a pixel is 0.125 units. Rows 100
    // to 199 then get height 25 and a view box starting at y 12.5 and 12.5 high, which keeps the
    // scale at 4.
    const float unitsPerPixel = box.viewH / box.height / scale;
    const float bandHeight = static_cast<float>(rows) / scale;
    char root[160];
    std::snprintf(
        root, sizeof root, " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\"",
        static_cast<double>(box.width), static_cast<double>(bandHeight), static_cast<double>(box.viewX),
        static_cast<double>(box.viewY + static_cast<float>(top) * unitsPerPixel),
        static_cast<double>(box.viewW), static_cast<double>(static_cast<float>(rows) * unitsPerPixel));
    tag.insert(4, root);  // after "<svg"
    std::string out;
    out.reserve(svg.size() + tag.size());
    out.append(svg.substr(0, box.tagBegin)).append(tag).append(svg.substr(box.tagEnd));
    return out;
}

SurfacePtr rasteriseText(const std::string& svg, int width, int height) {
    // The stream reads the string in place, so the text must outlive the load. The SVG loader
    // leaves the stream open, hence the close below on success and failure alike.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
    SDL_RWclose(rw);
    return surface;
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

SurfacePtr SvgRaster::rasterise(const std::string& path, int width, int height) {
    const std::optional<std::string> svg = readFile(path);
    if (!svg) {
        // Callers read the reason through SDL_GetError(), so a file error is put there too.
        SDL_SetError("cannot read %s", path.c_str());
        return nullptr;
    }
    const std::optional<RootBox> box = findRoot(*svg);
    // hardware_concurrency() may return 0 when the count is unknown; that is treated as one core.
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const bool big = static_cast<long>(width) * static_cast<long>(height) >= kBandedPixels;
    if (!box || !big || threads < 2) return rasteriseText(*svg, width, height);

    // The scale and the size the one-piece raster would have.
    const float scale =
        std::min(static_cast<float>(width) / box->width, static_cast<float>(height) / box->height);
    const int fullW = static_cast<int>(std::ceil(box->width * scale));
    const int fullH = static_cast<int>(std::ceil(box->height * scale));
    const int bands = std::clamp(std::min(threads, fullH / kMinBandRows), 1, kMaxBands);
    std::vector<SurfacePtr> parts(static_cast<std::size_t>(bands));
    // Neighbouring bands share this border formula, so no row is lost or doubled. 257 rows in 4
    // bands start at 0, 64, 128 and 192, and the last band takes 65.
    auto bandTop = [&](int i) { return fullH * i / bands; };
    auto rasteriseBand = [&](int i) {
        const int top = bandTop(i), rows = bandTop(i + 1) - top;
        // Each thread writes only its own slot of a vector that is not resized meanwhile, so no
        // lock is needed.
        parts[static_cast<std::size_t>(i)] =
            rasteriseText(bandDocument(*svg, *box, scale, top, rows), fullW, rows);
    };
    std::vector<std::thread> helpers;
    for (int i = 1; i < bands; ++i)
        helpers.emplace_back([&rasteriseBand, i] {
            rasteriseBand(i);
            SDL_TLSCleanup();  // SDL's per-thread state (its error text) of a thread it did not make
        });
    rasteriseBand(0);
    // The helpers use locals of this function by reference and must all end before the parts are
    // read.
    for (std::thread& t : helpers) t.join();

    // One missing band spoils the picture, so it is drawn again whole. This also runs on the
    // calling thread, where SDL's error text is visible to the caller if it fails again.
    const auto failed = std::find(parts.begin(), parts.end(), nullptr);
    if (failed != parts.end()) return rasteriseText(*svg, width, height);
    SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, fullW, fullH, 32, parts[0]->format->format));
    if (!whole) return nullptr;
    for (int i = 0; i < bands; ++i) {
        SDL_Surface* part = parts[static_cast<std::size_t>(i)].get();
        // The copy is bounded by what the band really holds, should the loader return a part
        // smaller than asked.
        const int top = bandTop(i), rows = std::min(bandTop(i + 1) - top, part->h);
        const std::size_t rowBytes = static_cast<std::size_t>(std::min(fullW, part->w)) * 4u;
        // Rows are copied singly because the two surfaces may have different pitches. The bytes go
        // over unconverted, which is why the whole takes its pixel format from the first band.
        for (int y = 0; y < rows; ++y)
            std::memcpy(
                static_cast<std::uint8_t*>(whole->pixels) +
                    static_cast<std::ptrdiff_t>(top + y) * whole->pitch,
                static_cast<const std::uint8_t*>(part->pixels) + static_cast<std::ptrdiff_t>(y) * part->pitch,
                rowBytes);
    }
    return whole;
}

}  // namespace platform
