/*
 * Works out a WAV clip's play time by walking its RIFF chunks: the format chunk supplies the byte
 * rate, and the size of the data chunk divided by that rate gives the length.
 */
#include "platform/audio/WavLength.h"

#include <array>
#include <fstream>
#include <string_view>

namespace platform {
namespace {

std::uint32_t le32(const char* p) {
    // Goes through unsigned char because a negative char would sign-extend and fill the upper
    // bits.
    auto b = [&](int i) { return std::uint32_t(static_cast<unsigned char>(p[i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

}  // namespace

std::optional<std::int64_t> wavLengthMicros(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
        std::string_view(riff.data() + 8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    std::array<char, 8> chunk{};
    while (in.read(chunk.data(), chunk.size())) {
        std::string_view id(chunk.data(), 4);
        std::uint32_t size = le32(chunk.data() + 4);
        if (id == "fmt ") {
            std::array<char, 12> fmt{};
            if (size < fmt.size() || !in.read(fmt.data(), fmt.size())) return std::nullopt;
            byteRate = le32(fmt.data() + 8);
            // Leaves what is still unread: a 16-byte format chunk has 4 bytes for the seek below
            // to skip.
            size -= static_cast<std::uint32_t>(fmt.size());
        } else if (id == "data") {
            // Also catches a data chunk that comes before the format chunk.
            if (byteRate == 0) return std::nullopt;
            return static_cast<std::int64_t>(size) * 1'000'000 / byteRate;
        }
        // Chunks are padded to an even size.
        in.seekg(size + (size & 1u), std::ios::cur);
    }
    return std::nullopt;
}

}  // namespace platform
