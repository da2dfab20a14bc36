#include "platform/scene/PrefabLibrary.h"

#include <filesystem>
#include <fstream>

namespace platform {

std::vector<std::string> PrefabLibrary::loadFolder(const std::string& folder) {
    std::vector<std::string> errors;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return errors;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        try {
            prefabs_[entry.path().stem().string()] = nlohmann::json::parse(in);
        } catch (const nlohmann::json::exception& e) {
            errors.push_back(entry.path().string() + ": " + e.what());
        }
    }
    return errors;
}

const nlohmann::json* PrefabLibrary::find(const std::string& name) const {
    auto it = prefabs_.find(name);
    return it == prefabs_.end() ? nullptr : &it->second;
}

}  // namespace platform
