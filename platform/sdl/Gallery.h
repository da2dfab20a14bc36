#pragma once
// A contact sheet of every picture under the art folder: each in a labelled cell with its id and
// native size, in pages of a fixed grid, so the art can be looked at and checked to load at all.
#include <string>
#include <vector>

namespace platform {

struct GalleryDef {
    std::string artDir;
    std::string fontDir;
    int cellPx = 128;     // the square each picture is fitted into (at least 16)
    int columns = 8;      // at least 1
    int rowsPerPage = 6;  // at least 1; more pictures go to further pages
};

struct GalleryResult {
    std::vector<std::string> pages;  // the PNG files written, in order
    int pictures = 0;
    std::vector<std::string> problems;  // each names a picture file that did not load
    std::string error;                  // why a page could not be written; empty on success
    bool ok() const { return error.empty() && problems.empty(); }
};

// Writes the sheet to `outPath` (a PNG), and any further pages beside it as NAME-2.png, NAME-3.png...
GalleryResult writeGallery(const GalleryDef& def, const std::string& outPath);

}  // namespace platform
