#pragma once
// Saves a frame as a picture file (the SDL offscreen renderer in the program, a fake in tests).
#include <string>

#include "platform/render/DrawList.h"

namespace platform {

class ScreenshotWriter {
public:
    virtual ~ScreenshotWriter() = default;
    // False with `error` naming the file and the cause.
    virtual bool write(const DrawList& frame, const std::string& file, std::string& error) = 0;
};

}  // namespace platform
