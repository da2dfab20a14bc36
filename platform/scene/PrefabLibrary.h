#pragma once
// Object templates by name, read from JSON files (content/prefabs/NAME.json).
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

class PrefabLibrary {
public:
    // Reads every *.json of the folder; returns the errors (file and reason).
    std::vector<std::string> loadFolder(const std::string& folder);
    void add(const std::string& name, nlohmann::json def) { prefabs_[name] = std::move(def); }
    const nlohmann::json* find(const std::string& name) const;

private:
    std::map<std::string, nlohmann::json> prefabs_;
};

}  // namespace platform
