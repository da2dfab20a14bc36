/*
 * Turns clip names into paths under one folder before loading, and reports an empty result as a
 * failed load without calling the device.
 */
#include "platform/app/SoundFolderAudio.h"

#include <filesystem>

namespace platform {

std::string SoundFolderAudio::resolve(const std::string& name) const {
    const std::filesystem::path p(name);
    if (name.empty()) return {};
    if (p.is_absolute()) return name;
    // Compares whole path parts, so "a..b.wav" passes while "x/../tap.wav" is refused.
    for (const auto& part : p)
        if (part == "..") return {};
    return (std::filesystem::path(folder_) / p).string();
}

bool SoundFolderAudio::loadEffect(int slot, const std::string& path) {
    const std::string file = resolve(path);
    return !file.empty() && device_.loadEffect(slot, file);
}

bool SoundFolderAudio::loadMusic(int slot, const std::string& path) {
    const std::string file = resolve(path);
    return !file.empty() && device_.loadMusic(slot, file);
}

}  // namespace platform
