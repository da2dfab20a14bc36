#pragma once
// A whole save in one file, for moving a farm to another device. The file is one header line,
//   FARM-SAVE-EXPORT <format> <crc32 of the body, 8 hex digits> <body length in bytes>
// followed by the body, JSON: {"entries":[{"key":"coin","type":"int","value":1000}, ...]}.
// Floats are written so that they read back bit for bit; a float that is not a finite number is
// the text "nan", "inf" or "-inf". Reading checks everything (header, length, checksum, every
// entry's type and range) before it hands back a single entry.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/PrefValue.h"

namespace platform {

// Why a file is not a farm this build can take.
struct FarmFileProblem {
    enum class Kind {
        Missing,     // no such file
        NotAFile,    // a folder or a device
        Unreadable,  // the system refused to read it
        Empty,
        TooLarge,
        Foreign,      // not a farm file at all
        NewerFormat,  // written by a newer build
        Truncated,    // shorter than its header says
        Damaged,      // checksum, header or body do not hold together
        BadEntry,     // an entry of the wrong type or out of range
    };
    Kind kind;
    std::string reason;  // English, for logs and the command line
};

class FarmFile {
public:
    static constexpr int kFormatVersion = 1;
    static constexpr const char* kMagic = "FARM-SAVE-EXPORT";
    // Far above any real farm; keeps a wrong file from filling the memory.
    static constexpr std::size_t kMaxBytes = 64u << 20;

    struct Decoded {
        std::vector<PrefEntry> entries;  // sorted by key when there is no problem
        std::optional<FarmFileProblem> problem;
    };

    // Empty when an entry cannot be written (a text that is not UTF-8); `error` names it.
    static std::optional<std::string> encode(const std::vector<PrefEntry>& entries, std::string& error);
    static Decoded decode(const std::string& bytes);

    // Reads a file given from outside: only a regular file, opened without blocking, at most
    // kMaxBytes.
    static Decoded read(const std::filesystem::path& file);
    // Writes `bytes` next to `file` under a temporary name, syncs it and renames it over `file`, so
    // `file` is either as it was or complete. Refuses a folder or a device at `file`.
    static bool writeAtomically(const std::filesystem::path& file, const std::string& bytes,
                                std::string& error);

    static std::uint32_t crc32(const std::string& bytes);
};

}  // namespace platform
