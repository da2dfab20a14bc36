#pragma once
// What `farm --check-content` runs: load and check every table, then check that every sprite the
// content names has its picture, <assets>/art/<group>/<name>.svg. Returns one line per problem;
// no lines means the content is sound.
#include <filesystem>
#include <string>
#include <vector>

#include "game/state/ContentDatabase.h"

namespace game {

std::vector<std::string> checkContent(const std::filesystem::path& contentFolder,
                                      const std::filesystem::path& assetsFolder);

// Only the picture check, for content already loaded.
std::vector<std::string> checkSpriteFiles(const ContentDatabase& db,
                                          const std::filesystem::path& contentFolder,
                                          const std::filesystem::path& assetsFolder);

}  // namespace game
