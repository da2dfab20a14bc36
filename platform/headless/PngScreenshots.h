#pragma once
// Screenshots as PNG files through the SDL offscreen renderer: no window or display needed.
#include <string>

#include "platform/headless/ScreenshotWriter.h"

namespace platform {

class PngScreenshots final : public ScreenshotWriter {
public:
    PngScreenshots(std::string artDir, std::string fontDir);
    ~PngScreenshots() override;
    bool write(const DrawList& frame, const std::string& file, std::string& error) override;

private:
    std::string artDir_, fontDir_;
};

}  // namespace platform
