#pragma once
// The content tables the running game reads (item catalog, level table, achievements, shop...),
// loaded once per start of the process and shared read-only by every component.
#include <filesystem>
#include <string>
#include <vector>

#include "game/state/ContentDatabase.h"

namespace game {

// The loaded tables; empty tables until `loadGameContent` or `setGameContent` ran.
const ContentDatabase& gameContent();
// Loads the content folder; returns its problems (the tables keep whatever loaded).
std::vector<std::string> loadGameContent(const std::filesystem::path& folder);
void setGameContent(ContentDatabase db);

}  // namespace game
