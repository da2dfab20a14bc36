/*
 * Reads a JSON file for callers that collect problems: a failure adds one line starting with the
 * path and returns no value, instead of throwing.
 */
#include "game/shell/JsonDocument.h"

#include <filesystem>
#include <fstream>

namespace game {

std::optional<nlohmann::json> readJsonDocument(const std::string& path, std::vector<std::string>& problems) {
    // A folder opens as a stream too, and its first read throws.
    std::error_code ec;
    // With the error code passed, a failed file query gives false rather than an exception.
    if (!std::filesystem::is_regular_file(path, ec)) {
        problems.push_back(path + ": the file is missing or is not a file");
        return std::nullopt;
    }
    std::ifstream in(path);
    if (!in) {
        problems.push_back(path + ": the file cannot be read");
        return std::nullopt;
    }
    try {
        // Malformed text makes parse throw; its message goes into the problem line.
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        problems.push_back(path + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace game
