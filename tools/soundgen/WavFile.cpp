/*
 * Builds a complete WAV file in memory, then writes it in one go. encodeWav lays down a 44-byte
 * header and two bytes per sample; writeWav saves the result and reports trouble through its
 * return value and the error text. Numbers are split into bytes by hand, low byte first as WAV
 * requires, so the machine's own byte order plays no part.
 */
#include "tools/soundgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace soundgen {
namespace {
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}
// The array size of 5 admits only four-letter literals; their closing zero is not written.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
}  // namespace

std::vector<std::uint8_t> encodeWav(const Clip& clip) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBits = 16;
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // This size leaves out the first eight bytes, the tag and the size itself: 44 - 8 = 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, kChannels);
    put32(out, static_cast<std::uint32_t>(clip.sampleRate));
    put32(out, static_cast<std::uint32_t>(clip.sampleRate) * kChannels * kBits / 8);
    put16(out, kChannels * kBits / 8);
    put16(out, kBits);
    putTag(out, "data");
    put32(out, dataBytes);
    for (float s : clip.samples) {
        // NaN would slip through a clamp, so it is turned into silence first, as are infinities.
        // Scaling by 32767 keeps 1.0 within 16 bits, where 32768 would not fit.
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        put16(out, static_cast<std::uint16_t>(value));
    }
    return out;
}

bool writeWav(const std::filesystem::path& path, const Clip& clip, std::string& error) {
    const std::vector<std::uint8_t> bytes = encodeWav(clip);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace soundgen
