#pragma once
// The tests' own WAV parser, written apart from the generator's writer so each checks the other.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen::testing {

struct WavData {
    std::uint16_t format = 0;  // 1 is PCM
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<float> samples;  // first channel, full scale 1
    std::string error;           // empty when the file parsed
};

WavData parseWav(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> readFile(const std::filesystem::path& path);

}  // namespace soundgen::testing
