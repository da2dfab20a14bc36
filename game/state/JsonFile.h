#pragma once
// Reads and parses one content file; a missing file or a syntax error becomes one message with
// the line and column.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/state/ContentMessages.h"

namespace game {

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& folder, const char* file,
                                           ContentMessages& out);

}  // namespace game
