/*
 * Keeps parsed JSON templates in a map by name, filled from a folder or one at a time. A name
 * added again replaces the earlier definition.
 */
#include "platform/scene/PrefabLibrary.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/data/JsonFile.h"

namespace platform {

struct PrefabLibrary::Impl {
    std::map<std::string, nlohmann::json> prefabs;
};

PrefabLibrary::PrefabLibrary() : impl_(std::make_unique<Impl>()) {}

PrefabLibrary::~PrefabLibrary() = default;

// A folder that does not exist gives no errors and adds nothing. A file that fails to read is
// reported and the rest still load; "Cow.json" is stored as "Cow".
std::vector<std::string> PrefabLibrary::loadFolder(const std::string& folder) {
    std::vector<std::string> errors;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return errors;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::string error;
        if (std::optional<nlohmann::json> def = readJsonFile(entry.path().string(), error))
            impl_->prefabs[entry.path().stem().string()] = std::move(*def);
        else
            errors.push_back(std::move(error));
    }
    return errors;
}

void PrefabLibrary::add(const std::string& name, nlohmann::json def) {
    impl_->prefabs[name] = std::move(def);
}

// The pointer stays valid while other names are added, since map entries do not move.
const nlohmann::json* PrefabLibrary::find(const std::string& name) const {
    auto it = impl_->prefabs.find(name);
    return it == impl_->prefabs.end() ? nullptr : &it->second;
}

}  // namespace platform
