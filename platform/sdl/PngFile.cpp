/*
 * Builds a complete PNG in memory from a block of RGBA pixels and then writes it to disk in one
 * go. The rows are copied out of the source with a filter byte each, deflated as a single stream
 * and wrapped in a data chunk between the header and end chunks. Failures return false with a
 * message that starts with the path.
 */
#include "platform/sdl/PngFile.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace platform {

namespace {

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The array reference takes a four-letter literal with its terminating zero, and only the four
// letters are copied. `data` may be null when `size` is 0, as for the end chunk.
void putChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::uint8_t* data,
              std::size_t size) {
    putBigEndian(out, static_cast<std::uint32_t>(size));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Each row behind filter byte 0 (none): cheap, and deflate's level 1 does the rest.
std::vector<std::uint8_t> filteredRows(const RgbaPicture& p) {
    // For a 3x2 picture a row is 12 bytes and the result 2 * (12 + 1) = 26. Only these bytes are
    // copied, so any padding that `pitch` adds stays out of the file.
    const std::size_t rowBytes = static_cast<std::size_t>(p.width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(p.height));
    for (int y = 0; y < p.height; ++y) {
        const std::uint8_t* row = p.pixels + static_cast<std::ptrdiff_t>(y) * p.pitch;
        raw.push_back(0);
        raw.insert(raw.end(), row, row + rowBytes);
    }
    return raw;
}

}  // namespace

bool writePng(const std::string& path, const RgbaPicture& picture, std::string& error) {
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0) {
        error = path + ": nothing to save";
        return false;
    }
    const std::vector<std::uint8_t> raw = filteredRows(picture);
    // The worst-case size, for the buffer; compress2 then lowers `packedSize` to the bytes really
    // used, which is why the data chunk takes that and not `packed.size()`.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) !=
        Z_OK) {
        error = path + ": the picture cannot be compressed";
        return false;
    }

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(picture.width));
    putBigEndian(header, static_cast<std::uint32_t>(picture.height));
    const std::array<std::uint8_t, 5> format = {8, 6, 0, 0,
                                                0};  // 8 bits, RGBA, deflate, rows filtered, no interlace
    header.insert(header.end(), format.begin(), format.end());
    putChunk(file, "IHDR", header.data(), header.size());
    putChunk(file, "IDAT", packed.data(), packedSize);
    putChunk(file, "IEND", nullptr, 0);

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Flushing before the check brings out errors still hidden in the stream's buffer; a failed
    // open ends up here too.
    if (!out.flush()) {
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace platform
