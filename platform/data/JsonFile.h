#pragma once
// The one reader of JSON files. A problem comes back as one line that names the file:
//   content/items.json: cannot be read
//   content/items.json:3:28: syntax error while parsing object key - unexpected ','; expected string literal
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Parses `text`, naming it `name` in the problem; nothing and `error` set when it is not JSON.
std::optional<nlohmann::json> parseJson(std::string_view text, const std::string& name, std::string& error);

// Reads and parses the file at `path`; nothing and `error` set when it cannot be read or parsed.
std::optional<nlohmann::json> readJsonFile(const std::string& path, std::string& error);

// From now on, keeps what readJsonFile parsed, by path and text, and hands out a copy while the
// file still holds that text: for processes that start the game many times on the same files
// (the headless tests). Off by default: a program reads its files once.
void keepParsedJsonFiles();
// Whether keepParsedJsonFiles is on: what else is made afresh from the same files at each start
// may be kept as well.
bool parsedJsonFilesKept();

}  // namespace platform
