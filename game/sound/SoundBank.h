#pragma once
// The clips of the two sound banks by index, as content/sounds.json lists them.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game {

struct SoundBank {
    std::vector<std::string> effects;  // clip file by effect index; empty where none is given
    std::vector<std::string> music;

    // Problems name the file and the entry; the bank keeps every entry that was sound.
    static SoundBank read(const nlohmann::json& doc, const std::string& file,
                          std::vector<std::string>& problems);
    static SoundBank load(const std::string& path, std::vector<std::string>& problems);
};

}  // namespace game
