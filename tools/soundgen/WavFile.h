#pragma once
// Writes a clip as a 16-bit mono PCM WAV file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/soundgen/Clip.h"

namespace soundgen {

// Samples beyond full scale are clamped, never wrapped round.
std::vector<std::uint8_t> encodeWav(const Clip& clip);
// False, with the reason in `error`, when the file cannot be written.
bool writeWav(const std::filesystem::path& path, const Clip& clip, std::string& error);

}  // namespace soundgen
