#include "platform/headless/PngScreenshots.h"

#include <map>
#include <memory>
#include <utility>

#include "platform/sdl/PngWriter.h"

namespace platform {

namespace {

// One writer per process and pair of folders, made at the first screenshot: the pictures it has
// rasterised stay for the screenshots of the next game started in the process (the tests start
// hundreds), as they do for the next frame of one game.
PngWriter& writerFor(const std::string& artDir, const std::string& fontDir) {
    static std::map<std::pair<std::string, std::string>, std::unique_ptr<PngWriter>> writers;
    std::unique_ptr<PngWriter>& writer = writers[{artDir, fontDir}];
    if (!writer) {
        SdlRendererDef def;
        def.artDir = artDir;
        def.fontDir = fontDir;
        writer = std::make_unique<PngWriter>(def);
    }
    return *writer;
}

}  // namespace

PngScreenshots::PngScreenshots(std::string artDir, std::string fontDir)
    : artDir_(std::move(artDir)), fontDir_(std::move(fontDir)) {}

PngScreenshots::~PngScreenshots() = default;

bool PngScreenshots::write(const DrawList& frame, const std::string& file, std::string& error) {
    PngWriter& writer = writerFor(artDir_, fontDir_);
    if (writer.write(frame, file)) return true;
    error = "cannot write the screenshot \"" + file + "\": " + writer.error();
    return false;
}

}  // namespace platform
