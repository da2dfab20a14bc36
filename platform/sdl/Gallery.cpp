/*
 * Draws the pictures of an art folder onto numbered PNG pages, each in a cell with its id and
 * native size. findIds gathers the sorted ids, pageList lays out a slice of them as a draw list,
 * and writeGallery renders and saves page by page. A page is rendered first to learn which
 * pictures fail to draw, and again with those marked if there are some. An unreadable folder or a
 * failed render or save ends the run through `error`, while trouble with a single picture goes to
 * `problems`.
 */
#include "platform/sdl/Gallery.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/render/SpriteInfo.h"
#include "platform/sdl/PngWriter.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kPad = 8;
constexpr int kLabelPx = 44;  // up to three lines: a long id takes two
constexpr int kHeaderPx = 28;
constexpr Color kPage{70, 74, 70, 255};
constexpr Color kCell{176, 186, 170, 255};
constexpr Color kLabel{20, 24, 20, 255};
constexpr Color kFailed{200, 30, 30, 255};

// The sprite ids of every .svg and .png under the folder, sorted; files whose names make no id
// are reported.
std::vector<std::string> findIds(const std::string& artDir, GalleryResult& result) {
    std::vector<std::string> ids;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(artDir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (!it->is_regular_file(ec) || (path.extension() != ".svg" && path.extension() != ".png")) continue;
        // The id is the path below the folder without its extension, with forward slashes:
        // map/plot.svg becomes "map/plot".
        std::string id = path.lexically_relative(artDir).replace_extension().generic_string();
        if (SpriteInfo::isValidId(id))
            ids.push_back(std::move(id));
        else
            result.problems.push_back(path.string() +
                                      ": its name is not a sprite id (letters, digits, _ - .)");
    }
    if (ec) result.error = artDir + ": cannot be read: " + ec.message();
    // unique removes only neighbouring duplicates, so the sort has to come first.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());  // a.svg and a.png are one id
    return ids;
}

// Page 0 keeps the given name and later ones get their one-based number: out/gallery.png is
// followed by out/gallery-2.png.
std::string pagePath(const std::string& outPath, std::size_t page) {
    if (page == 0) return outPath;
    fs::path p(outPath);
    return (p.parent_path() / (p.stem().string() + "-" + std::to_string(page + 1) + p.extension().string()))
        .string();
}

// Lays out ids[first] up to ids[first + count - 1], so that range must lie within `ids`. An id in
// `failed` gets a red caption in place of its picture.
DrawList pageList(const GalleryDef& def, SpriteInfo& info, const std::vector<std::string>& ids,
                  std::size_t first, std::size_t count, const std::string& title,
                  const std::vector<std::string>& failed) {
    // With cellPx 96 a cell takes 112 by 156 pixels, including the gap to its neighbours.
    const int cellW = def.cellPx + 2 * kPad, cellH = def.cellPx + 2 * kPad + kLabelPx;
    const auto columns = static_cast<std::size_t>(def.columns);
    const float cell = static_cast<float>(def.cellPx);
    // Rounds up, so a partly filled row counts: 13 pictures in 6 columns need 3 rows.
    const int rows = static_cast<int>((count + columns - 1) / columns);
    DrawList list;
    list.width = def.columns * cellW + kPad;
    list.height = kHeaderPx + rows * cellH + kPad;
    list.clear = kPage;
    DrawText heading;
    heading.text = title;
    heading.bold = true;
    heading.sizePx = 15;
    heading.color = {235, 240, 230, 255};
    heading.box = {kPad, 0, float(list.width - 2 * kPad), kHeaderPx};
    heading.halign = HAlign::Left;
    list.commands.push_back(heading);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& id = ids[first + i];
        const float x = float(kPad + int(i % columns) * cellW),
                    y = float(kHeaderPx + int(i / columns) * cellH);
        // Drawn kPad smaller than the cell's share, which leaves the gap between panels.
        list.commands.push_back(DrawRect{{x, y, float(cellW - kPad), float(cellH - kPad)}, kCell, 6});
        const auto size = info.nativeSize(id);
        const bool loads = size && std::find(failed.begin(), failed.end(), id) == failed.end();
        std::string label = id;
        if (loads) {
            // The smaller ratio fits the whole picture and keeps its proportions: 200 x 100 in a
            // 96 cell scales by 0.48 to 96 x 48 and is then centred. Small pictures are enlarged
            // the same way.
            const float scale = std::min(cell / size->width, cell / size->height);
            const float w = size->width * scale, h = size->height * scale;
            const float px = x + kPad / 2.f + (cell - w) / 2, py = y + kPad / 2.f + (cell - h) / 2;
            DrawSprite picture;
            picture.sprite = id;
            picture.dst = {px, py, w, h};
            list.commands.push_back(picture);
            label += "\n" + std::to_string(std::lround(size->width)) + " x " +
                     std::to_string(std::lround(size->height));
        } else {
            label += "\ndoes not load";
        }
        DrawText caption;
        caption.text = std::move(label);
        caption.sizePx = 11;
        caption.color = loads ? kLabel : kFailed;
        // Starts below the picture and ends exactly at the panel's lower edge: for cellPx 96, 96 +
        // 8 + 44 is the panel height of 148.
        caption.box = {x, y + cell + kPad, float(cellW - kPad), kLabelPx};
        caption.valign = VAlign::Top;
        caption.wrap = true;
        list.commands.push_back(std::move(caption));
    }
    return list;
}

}  // namespace

GalleryResult writeGallery(const GalleryDef& asked, const std::string& outPath) {
    GalleryDef def = asked;
    // The lower limits also keep the divisions by columns and by perPage away from zero.
    def.cellPx = std::max(16, def.cellPx);
    def.columns = std::max(1, def.columns);
    def.rowsPerPage = std::max(1, def.rowsPerPage);
    GalleryResult result;
    std::error_code ec;
    if (!fs::is_directory(def.artDir, ec)) {
        result.error = def.artDir + ": no such art folder";
        return result;
    }
    const std::vector<std::string> ids = findIds(def.artDir, result);
    if (!result.error.empty()) return result;
    result.pictures = static_cast<int>(ids.size());

    SpriteInfo info(def.artDir);
    SdlRendererDef rendererDef;
    rendererDef.artDir = def.artDir;
    rendererDef.fontDir = def.fontDir;
    PngWriter writer(rendererDef);
    const auto perPage = static_cast<std::size_t>(def.columns * def.rowsPerPage);
    // An empty folder still gives one page with just its heading. With 24 per page, 50 ids make 3
    // pages, and the last starts at 48 and holds 2.
    const std::size_t pages = std::max<std::size_t>(1, (ids.size() + perPage - 1) / perPage);
    for (std::size_t page = 0; page < pages; ++page) {
        const std::size_t first = page * perPage, count = std::min(perPage, ids.size() - first);
        const std::string title =
            def.artDir + "  (" + std::to_string(page + 1) + "/" + std::to_string(pages) + ")";
        std::vector<std::string> failed;
        DrawList list = pageList(def, info, ids, first, count, title, failed);
        // `failed` is still empty here: only this render shows which pictures cannot be drawn.
        if (!writer.render(list)) {
            result.error = writer.error();
            return result;
        }
        // Pictures whose size reads but whose drawing fails are marked on a second pass.
        for (std::size_t i = 0; i < count; ++i)
            if (writer.renderer()->sprites().hasFailed(ids[first + i])) failed.push_back(ids[first + i]);
        // The second render has to come before save, so that the file shows the marked version.
        if (!failed.empty() && !writer.render(pageList(def, info, ids, first, count, title, failed))) {
            result.error = writer.error();
            return result;
        }
        const std::string path = pagePath(outPath, page);
        if (!writer.save(path)) {
            result.error = writer.error();
            return result;
        }
        result.pages.push_back(path);
        for (std::size_t i = 0; i < count; ++i) {
            // A picture is reported once: with its own read error if it has one, otherwise as
            // failing to draw.
            const SpriteInfo::Entry& entry = info.find(ids[first + i]);
            if (!entry.ok())
                result.problems.push_back(entry.error);
            else if (std::find(failed.begin(), failed.end(), ids[first + i]) != failed.end())
                result.problems.push_back(entry.path + ": does not rasterise");
        }
    }
    return result;
}

}  // namespace platform
