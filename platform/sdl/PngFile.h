#pragma once
// Writes 8-bit RGBA pictures as PNG with the quickest deflate level. Headless runs save many
// full-screen screenshots; SDL_image's writer compresses hard, and that was a large share of the
// screenshot tests' time for files a few percent smaller.
#include <cstdint>
#include <string>

namespace platform {

struct RgbaPicture {
    const std::uint8_t* pixels = nullptr;  // rows of width × 4 bytes, R G B A
    int width = 0;
    int height = 0;
    int pitch = 0;  // bytes from one row to the next
};

// False with `error` naming the file when it cannot be written.
bool writePng(const std::string& path, const RgbaPicture& picture, std::string& error);

}  // namespace platform
