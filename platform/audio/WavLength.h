#pragma once
// How long a RIFF/WAVE clip plays, from its header.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// nullopt when the file is unreadable or is no PCM WAVE file with a "fmt " and a "data" chunk.
std::optional<std::int64_t> wavLengthMicros(const std::string& path);

}  // namespace platform
