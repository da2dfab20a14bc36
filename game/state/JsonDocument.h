#pragma once
// Reads one JSON file; a missing file or a syntax error (with its line and column) becomes one
// problem naming the file.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

std::optional<nlohmann::json> readJsonDocument(const std::string& path, std::vector<std::string>& problems);

}  // namespace game
