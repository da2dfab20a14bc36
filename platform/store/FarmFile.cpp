/*
 * Converts preference entries to farm file bytes and back, and moves those bytes to and from the
 * disk. Writing goes through encode, which builds the JSON body and puts its checksum and length
 * in front, and then writeAtomically. Reading goes from read to decode, which checks the first
 * line with parseHeader and the body against it before decodeBody and readValue look at single
 * entries. The first failed check ends a read with a kind and a reason, while the writing side
 * returns an empty or false result and fills in `error`. The functions share no changing state.
 */
#include "platform/store/FarmFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "platform/store/FileSync.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Kind = FarmFileProblem::Kind;

// A refusal carries no entries, so entries decoded before a bad one are dropped with it.
FarmFile::Decoded refused(Kind kind, std::string reason) {
    return {{}, FarmFileProblem{kind, std::move(reason)}};
}

std::string systemMessage(int code) { return std::error_code(code, std::generic_category()).message(); }

// JSON has no number for these three cases, hence the text. A finite float widens to double
// exactly: 0.1f is written as 0.10000000149011612 and narrows back to the same float.
json floatValue(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value);
}

json entryJson(const PrefEntry& entry) {
    json value = std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            // Floats need the detour for non-finite values; an int or a string converts to JSON
            // directly.
            if constexpr (std::is_same_v<T, float>) {
                return floatValue(v);
            } else {
                return v;
            }
        },
        entry.value);
    return {{"key", entry.key}, {"type", prefTypeName(prefTypeOf(entry.value))}, {"value", std::move(value)}};
}

// The reverse of floatValue. Other texts are refused, even one such as "1.5", while a whole JSON
// number such as 3 is accepted as 3.0f.
std::optional<float> readFloat(const json& value) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<float>::infinity();
        if (text == "-inf") return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    // The range is checked before the cast, since converting a double beyond float's range is
    // undefined. 1e39 is refused here.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(d);
}

// The value of one entry, or why it is not one.
std::optional<PrefValue> readValue(const std::string& type, const json& value, std::string& why) {
    // Only JSON integers count, so 5.0 is refused. 2147483647 passes and 2147483648 does not;
    // -2147483648 is the lowest value accepted.
    if (type == "int") {
        // An unsigned number is above every int64 the check below could let through.
        if (value.is_number_integer() &&
            !(value.is_number_unsigned() && value.get<std::uint64_t>() > 0x7fffffffu)) {
            const std::int64_t wide = value.get<std::int64_t>();
            if (wide >= std::numeric_limits<std::int32_t>::min() &&
                wide <= std::numeric_limits<std::int32_t>::max())
                return PrefValue(static_cast<std::int32_t>(wide));
        }
        why = "the value is not a 32-bit integer";
        return std::nullopt;
    }
    if (type == "float") {
        if (const std::optional<float> f = readFloat(value)) return PrefValue(*f);
        why = "the value is not a float";
        return std::nullopt;
    }
    if (type == "string") {
        if (value.is_string()) return PrefValue(value.get<std::string>());
        why = "the value is not text";
        return std::nullopt;
    }
    why = "unknown type \"" + type + "\"";
    return std::nullopt;
}

// Expects a body that already matched its header, yet still checks its structure, since a correct
// checksum says nothing about the contents.
FarmFile::Decoded decodeBody(const std::string& body) {
    // The false argument turns a parse error into a discarded value instead of an exception.
    const json doc = json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("entries") || !doc["entries"].is_array())
        return refused(Kind::Damaged, "its body is not a list of entries");
    FarmFile::Decoded decoded;
    std::set<std::string, std::less<>> seen;
    std::size_t index = 0;
    for (const json& item : doc["entries"]) {
        ++index;
        const std::string where = "entry " + std::to_string(index);
        // The order matters: each field is looked up only after contains() has found it, because
        // operator[] on a const object requires the key to exist.
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string() ||
            !item.contains("type") || !item["type"].is_string() || !item.contains("value"))
            return refused(Kind::BadEntry, where + " is not a key with a type and a value");
        std::string key = item["key"].get<std::string>();
        const std::string named = where + " (\"" + key + "\")";
        if (key.empty()) return refused(Kind::BadEntry, where + " has an empty key");
        // Keys must be unique; a second "coin" refuses the whole file rather than choosing one of
        // the two values.
        if (!seen.insert(key).second) return refused(Kind::BadEntry, named + " appears twice");
        std::string why;
        std::optional<PrefValue> value = readValue(item["type"].get<std::string>(), item["value"], why);
        if (!value) return refused(Kind::BadEntry, named + ": " + why);
        // The key is moved out last, after the set and the messages have taken their copies.
        decoded.entries.push_back({std::move(key), std::move(*value)});
    }
    // Sorting by unique keys gives one result whatever order the file listed them in.
    std::sort(decoded.entries.begin(), decoded.entries.end(),
              [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    return decoded;
}

// The three fields that follow the magic word, in the order they stand on the line.
struct Header {
    long long version = 0;
    std::uint32_t crc = 0;
    std::size_t length = 0;
};

// The whole text must be one number: "12x", an empty field and a value too large for T all fail.
// from_chars takes no leading space or plus sign, and no 0x prefix in base 16.
template <typename T>
bool parseNumber(std::string_view text, T& out, int base = 10) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at single spaces. "1 0a1b2c3d 42" gives version 1, checksum 0x0a1b2c3d and length 42; two
// spaces in a row produce an empty field, which fails, and a fourth field leaves `line` non-empty,
// which fails too.
std::optional<Header> parseHeader(std::string_view line) {
    std::array<std::string_view, 3> fields;
    std::size_t count = 0;
    while (!line.empty() && count < fields.size()) {
        const std::size_t space = line.find(' ');
        fields[count++] = line.substr(0, space);
        line = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    }
    Header h;
    if (count != fields.size() || !line.empty() || fields[1].size() != 8 ||
        !parseNumber(fields[0], h.version) || !parseNumber(fields[1], h.crc, 16) ||
        !parseNumber(fields[2], h.length))
        return std::nullopt;
    return h;
}

// write() may take only part of the bytes, so the loop resumes at `done`. An interrupted call is
// repeated, and a call that takes nothing counts as failure, which keeps the loop from spinning.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::uint32_t FarmFile::crc32(const std::string& bytes) {
    // The reflected polynomial of zlib and PNG, so any crc32 tool checks a file by hand.
    static const std::array<std::uint32_t, 256> table = [] {
        // Entry n is the remainder of the single byte n after eight shift steps, so the loop over
        // the data handles a byte per lookup instead of a bit.
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes count. With the closing inversion, an empty
    // string gives 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::optional<std::string> FarmFile::encode(const std::vector<PrefEntry>& entries, std::string& error) {
    json list = json::array();
    for (const PrefEntry& entry : entries) list.push_back(entryJson(entry));
    std::string body;
    // dump() throws on text that is not UTF-8; catching it here turns that into an ordinary
    // failure. The argument 1 indents the body by one space per level.
    try {
        body = json{{"entries", std::move(list)}}.dump(1);
    } catch (const json::exception& e) {
        error = std::string("a key or a text in the save is not UTF-8 (") + e.what() + ")";
        return std::nullopt;
    }
    // Eight digits and the terminator fit in 16. The zero padding is needed because parseHeader
    // insists on exactly eight: 0x1a2b becomes 00001a2b.
    std::array<char, 16> crc{};
    std::snprintf(crc.data(), crc.size(), "%08x", crc32(body));
    return std::string(kMagic) + " " + std::to_string(kFormatVersion) + " " + crc.data() + " " +
           std::to_string(body.size()) + "\n" + body;
}

// The checks run from coarse to fine, so the kind reported is the first that applies, and each
// later step can rely on the earlier ones.
FarmFile::Decoded FarmFile::decode(const std::string& bytes) {
    if (bytes.empty()) return refused(Kind::Empty, "the file is empty");
    // The trailing space belongs to the comparison, so a longer word that merely starts with the
    // magic is foreign. A file cut inside the magic is foreign as well, not truncated.
    const std::string magic = std::string(kMagic) + " ";
    if (bytes.compare(0, magic.size(), magic) != 0)
        return refused(Kind::Foreign,
                       std::string("it is not a farm file (it does not begin with \"") + kMagic + "\")");
    const std::size_t newline = bytes.find('\n');
    if (newline == std::string::npos) return refused(Kind::Truncated, "it ends inside its first line");
    const std::optional<Header> header =
        parseHeader(std::string_view(bytes).substr(magic.size(), newline - magic.size()));
    if (!header) return refused(Kind::Damaged, "its first line is damaged");
    // The format is judged before length and checksum, so a newer file is named as such even if
    // its body would fail those checks.
    if (header->version > kFormatVersion)
        return refused(Kind::NewerFormat, "it was written by a newer version of the game (format " +
                                              std::to_string(header->version) + "; this game reads format " +
                                              std::to_string(kFormatVersion) + ")");
    if (header->version < kFormatVersion)
        return refused(Kind::Damaged, "it has an unknown format " + std::to_string(header->version));
    const std::string body = bytes.substr(newline + 1);
    // Length comes before the checksum to tell a cut file from an altered one: 90 bytes against a
    // header saying 100 is truncated, 110 is damaged.
    if (body.size() < header->length)
        return refused(Kind::Truncated, "it is cut short (" + std::to_string(body.size()) + " of " +
                                            std::to_string(header->length) + " bytes)");
    if (body.size() > header->length)
        return refused(Kind::Damaged, "it is " + std::to_string(body.size() - header->length) +
                                          " bytes longer than its first line says");
    if (crc32(body) != header->crc)
        return refused(Kind::Damaged, "its checksum does not match: it was changed or damaged");
    return decodeBody(body);
}

FarmFile::Decoded FarmFile::read(const fs::path& file) {
    // No blocking on a pipe or a device; what it is gets checked on the open file itself.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // errno is copied at once, before another call can change it.
        const int cause = errno;
        if (cause == ENOENT) return refused(Kind::Missing, "there is no such file");
        return refused(Kind::Unreadable, "it cannot be read (" + systemMessage(cause) + ")");
    }
    // From here each outcome falls through to the single close below, so problems are collected
    // instead of returned.
    struct stat info {};
    std::string bytes;
    std::optional<FarmFileProblem> problem;
    if (::fstat(fd, &info) != 0) {
        problem = FarmFileProblem{Kind::Unreadable, "it cannot be read (" + systemMessage(errno) + ")"};
    } else if (S_ISDIR(info.st_mode)) {
        problem = FarmFileProblem{Kind::NotAFile, "it is a folder, not a file"};
    } else if (!S_ISREG(info.st_mode)) {
        problem = FarmFileProblem{Kind::NotAFile, "it is not a regular file"};
    } else if (static_cast<std::uint64_t>(info.st_size) > kMaxBytes) {
        problem = FarmFileProblem{
            Kind::TooLarge, "it is far larger than any farm (" + std::to_string(info.st_size) + " bytes)"};
    } else {
        std::array<char, 65536> chunk{};
        // The size is checked again while reading because the file can grow after fstat. A file of
        // exactly kMaxBytes passes: the loop goes round once more and the read returns 0. A larger
        // one stops at most one chunk past the limit.
        while (bytes.size() <= kMaxBytes) {
            const ssize_t n = ::read(fd, chunk.data(), chunk.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem =
                    FarmFileProblem{Kind::Unreadable, "it cannot be read (" + systemMessage(errno) + ")"};
                break;
            }
            if (n == 0) break;
            bytes.append(chunk.data(), static_cast<std::size_t>(n));
        }
        if (!problem && bytes.size() > kMaxBytes)
            problem = FarmFileProblem{Kind::TooLarge, "it is far larger than any farm"};
    }
    ::close(fd);
    if (problem) return {{}, std::move(problem)};
    return decode(bytes);
}

bool FarmFile::writeAtomically(const fs::path& file, const std::string& bytes, std::string& error) {
    std::error_code ec;
    // status() follows links, so a link is judged by what it points to. A target that does not
    // exist yet is fine.
    const fs::file_status status = fs::status(file, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        error = fs::is_directory(status) ? "it is a folder" : "it is not a regular file";
        return false;
    }
    if (!file.has_filename()) {
        error = "no file name given";
        return false;
    }
    fs::path folder = file.parent_path();
    // For farm-export.farm the pattern is .farm-export.farm.tmp-XXXXXX; mkstemp replaces the six
    // X's in place, so `scratch` then holds the real name. Staying in the same folder keeps the
    // rename within one file system.
    std::string scratch = (folder / ("." + file.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) {
        error = "cannot create a file in " + (folder.empty() ? std::string(".") : folder.string()) + " (" +
                systemMessage(errno) + ")";
        return false;
    }
    // mkstemp creates the file for its owner alone, hence the wider mode. fsync must come before
    // the rename, or a power cut could leave the final name on incomplete data.
    const bool written = writeAll(fd, bytes) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    // close() may overwrite errno, so the cause is saved first.
    const int cause = errno;
    ::close(fd);
    if (written) fs::rename(scratch, file, ec);
    if (!written || ec) {
        error = written ? ec.message() : systemMessage(cause);
        // Whatever step failed, the temporary file is removed and the old `file` stays in place.
        fs::remove(scratch, ec);
        return false;
    }
    syncFolder(folder);
    return true;
}

}  // namespace platform
