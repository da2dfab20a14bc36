#pragma once
// The bank file (content/sounds.json): which file plays for each effect index and for the music.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

// The game addresses effects 0 to 26.
inline constexpr int kEffectCount = 27;

struct BankEntry {
    int index = 0;
    std::string file;  // plain file name in the sound folder, e.g. "tap.wav"
    std::string description;
};

struct SoundBank {
    std::string folder;              // relative to the assets folder
    std::vector<BankEntry> effects;  // sorted by index, one per index 0 to kEffectCount - 1
    std::vector<BankEntry> music;

    // Every file once, in bank order (two indices may share a file).
    std::vector<std::string> files() const;
};

struct BankLoad {
    std::optional<SoundBank> bank;
    std::string error;  // names the file and the entry when `bank` is empty
};

BankLoad parseSoundBank(std::string_view text, const std::string& sourceName);
BankLoad loadSoundBank(const std::filesystem::path& path);

// A file name is safe to join to a folder: letters, digits, '_' and '-', then ".wav" or ".ogg".
bool isPlainClipName(std::string_view name);
// The synthesised master of a bank file: the same name ending in ".wav" (the build encodes an
// ".ogg" file from it).
std::string masterWavName(std::string_view file);

}  // namespace soundgen
