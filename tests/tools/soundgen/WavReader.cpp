/*
 * Turns the bytes of a 16-bit PCM WAV file into header fields and float samples. parseWav checks
 * the RIFF header, then walks the chunks, taking the format from "fmt " and returning at the first
 * "data" chunk, so the format has to come first. The first problem found ends the parse with a
 * message in WavData::error. readFile gives an empty buffer for a file that cannot be opened,
 * which parseWav then reports as a missing header.
 */
#include "tests/tools/soundgen/WavReader.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace soundgen::testing {
namespace {
// Little-endian, and unchecked: the caller must know that four bytes exist at this offset. Each
// byte is widened before shifting so the top one cannot reach a sign bit.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}
}  // namespace

WavData parseWav(const std::vector<std::uint8_t>& bytes) {
    WavData wav;
    if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) {
        wav.error = "no RIFF/WAVE header";
        return wav;
    }
    // The stored size leaves out the tag and the size field itself: a 54-byte file stores 46.
    if (le32(bytes, 4) + 8 != bytes.size()) {
        wav.error = "RIFF size " + std::to_string(le32(bytes, 4)) + " does not match the file";
        return wav;
    }
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = le32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Must come before the body is read, since le16 and le32 do no bounds checks.
        if (body + size > bytes.size()) {
            wav.error = "chunk runs past the end of the file";
            return wav;
        }
        if (tagAt(bytes, at, "fmt ") && size >= 16) {
            wav.format = le16(bytes, body);
            wav.channels = le16(bytes, body + 2);
            wav.sampleRate = le32(bytes, body + 4);
            wav.byteRate = le32(bytes, body + 8);
            wav.blockAlign = le16(bytes, body + 12);
            wav.bitsPerSample = le16(bytes, body + 14);
            haveFormat = true;
        } else if (tagAt(bytes, at, "data")) {
            if (!haveFormat || wav.format != 1 || wav.bitsPerSample != 16 || wav.channels == 0) {
                wav.error = "data before a 16-bit PCM format chunk";
                return wav;
            }
            if (size % wav.blockAlign != 0) {
                wav.error = "data is not a whole number of frames";
                return wav;
            }
            // Steps a whole frame at a time and reads its first sample, so only the first channel
            // is kept.
            for (std::size_t i = body; i < body + size; i += wav.blockAlign)
                wav.samples.push_back(static_cast<std::int16_t>(le16(bytes, i)) / 32768.0f);
            return wav;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    wav.error = "no data chunk";
    return wav;
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace soundgen::testing
