/*
 * Produces 16-bit PCM WAVE files whose header fields all follow from one WavFormat, so a test
 * knows the exact length a reader should find.
 */
#pragma once
// Writes small PCM WAVE files for the sound tests.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace platform::test {

struct WavFormat {
    int sampleRate = 8000;
    int channels = 1;
    double seconds = 0.5;
    bool extraChunkFirst = false;  // an odd-sized LIST chunk before "data", as some editors write
};

inline void writeWav(const std::string& path, const WavFormat& format) {
    std::ofstream out(path, std::ios::binary);
    // Writes the low byte first whatever the host's byte order, as RIFF demands: 8000 goes out as
    // 40 1F 00 00 in hex.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        for (int i = 0; i < 2; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    // A fraction of a frame is cut off, so choose a rate and length whose product is whole when
    // the test compares exact microseconds.
    const auto frames = static_cast<std::uint32_t>(format.sampleRate * format.seconds);
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(format.channels) * 2u;
    const std::uint32_t extraBytes = format.extraChunkFirst ? 8u + 6u : 0u;  // 5 bytes of text, 1 of padding
    out.write("RIFF", 4);
    // Counts what follows this field: "WAVE", the 24-byte fmt chunk, the optional chunk, the data
    // header and the samples. The defaults give 4 + 24 + 0 + 8 + 8000 = 8036.
    u32(4 + 24 + extraBytes + 8 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(format.channels));
    u32(static_cast<std::uint32_t>(format.sampleRate));
    u32(static_cast<std::uint32_t>(format.sampleRate * format.channels * 2));
    u16(static_cast<std::uint16_t>(format.channels * 2));
    u16(16);
    if (format.extraChunkFirst) {
        out.write("LIST", 4);
        // The size leaves out the padding byte, so a reader has to round 5 up to 6 to land on
        // "data".
        u32(5);
        out.write("hello", 5);
        out.put('\0');
    }
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t f = 0; f < frames; ++f)
        for (int c = 0; c < format.channels; ++c)
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(f * 0.2))));
}

}  // namespace platform::test
