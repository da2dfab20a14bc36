#include "platform/audio/OggLength.h"

#include <cstddef>
#include <fstream>
#include <string_view>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kPageHeader = 27;  // up to and with the segment count

std::uint64_t littleEndian(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

}  // namespace

std::optional<std::int64_t> oggVorbisLengthMicros(const std::string& path) {
    // Read in one go: a byte at a time through a stream iterator is slow in unoptimised builds,
    // and every start of the game measures each sound this way.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    std::vector<unsigned char> data(size > 0 ? static_cast<std::size_t>(size) : 0);
    in.seekg(0);
    if (!data.empty() && !in.read(reinterpret_cast<char*>(data.data()), size)) return std::nullopt;
    std::uint64_t rate = 0;
    std::optional<std::int64_t> lastSample;
    std::size_t at = 0;
    while (at + kPageHeader <= data.size()) {
        const unsigned char* page = data.data() + at;
        if (std::string_view(reinterpret_cast<const char*>(page), 4) != "OggS") return std::nullopt;
        const std::size_t segments = page[26];
        if (at + kPageHeader + segments > data.size()) return std::nullopt;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += page[kPageHeader + i];
        const std::size_t bodyAt = at + kPageHeader + segments;
        if (bodyAt + body > data.size()) return std::nullopt;
        if (at == 0) {
            // The identification packet: 1 "vorbis", version (4), channels (1), rate (4).
            const unsigned char* id = data.data() + bodyAt;
            if (body < 16 || id[0] != 1 ||
                std::string_view(reinterpret_cast<const char*>(id + 1), 6) != "vorbis")
                return std::nullopt;
            rate = littleEndian(id + 12, 4);
            if (rate == 0) return std::nullopt;
        }
        const std::uint64_t granule = littleEndian(page + 6, 8);
        if (granule != ~std::uint64_t{0})
            lastSample = static_cast<std::int64_t>(granule);  // all ones: no packet ends here
        at = bodyAt + body;
    }
    if (at != data.size() || !lastSample || *lastSample < 0) return std::nullopt;
    return *lastSample * 1'000'000 / static_cast<std::int64_t>(rate);
}

}  // namespace platform
