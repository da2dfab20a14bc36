#pragma once
// How long an Ogg Vorbis clip plays, from its pages: the sample rate of its identification header
// and the sample position of its last page.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// nullopt when the file is unreadable or is no Ogg stream that starts with a Vorbis header.
std::optional<std::int64_t> oggVorbisLengthMicros(const std::string& path);

}  // namespace platform
