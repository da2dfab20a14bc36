#pragma once
// Object templates by name, read from JSON files (content/prefabs/NAME.json).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace platform {

class PrefabLibrary {
public:
    PrefabLibrary();
    ~PrefabLibrary();
    PrefabLibrary(const PrefabLibrary&) = delete;
    PrefabLibrary& operator=(const PrefabLibrary&) = delete;

    // Reads every *.json of the folder; returns the errors (file and reason).
    std::vector<std::string> loadFolder(const std::string& folder);
    void add(const std::string& name, nlohmann::json def);
    const nlohmann::json* find(const std::string& name) const;

private:
    // Kept out of this header: the engine header includes it everywhere, and the JSON library is heavy.
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
