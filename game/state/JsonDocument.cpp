/*
 * Parses a whole file into one JSON value; on failure it appends a single problem that begins with
 * the path and returns nullopt, so a caller can go on and gather the problems of several files.
 */
#include "game/state/JsonDocument.h"

#include <fstream>

namespace game {

std::optional<nlohmann::json> readJsonDocument(const std::string& path, std::vector<std::string>& problems) {
    std::ifstream in(path);
    if (!in) {
        problems.push_back(path + ": the file is missing or cannot be read");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        problems.push_back(path + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace game
