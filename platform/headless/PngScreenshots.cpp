#include "platform/headless/PngScreenshots.h"

#include "platform/sdl/PngWriter.h"

namespace platform {

PngScreenshots::PngScreenshots(std::string artDir, std::string fontDir)
    : artDir_(std::move(artDir)), fontDir_(std::move(fontDir)) {}

PngScreenshots::~PngScreenshots() = default;

bool PngScreenshots::write(const DrawList& frame, const std::string& file, std::string& error) {
    if (!writer_) {
        SdlRendererDef def;
        def.artDir = artDir_;
        def.fontDir = fontDir_;
        writer_ = std::make_unique<PngWriter>(def);
    }
    if (writer_->write(frame, file)) return true;
    error = "cannot write the screenshot \"" + file + "\": " + writer_->error();
    return false;
}

}  // namespace platform
