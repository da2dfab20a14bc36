#pragma once
// Reads the item catalog, seed bars, level table, achievements, daily rewards and configuration.
#include <nlohmann/json.hpp>

#include "game/state/ContentDatabase.h"
#include "game/state/ContentMessages.h"

namespace game {

void readConfig(const nlohmann::json& doc, ContentMessages& out, ContentConfig& config);
void readItems(const nlohmann::json& doc, ContentMessages& out, DataNongSan& items);
void readSeedBars(const nlohmann::json& doc, ContentMessages& out, std::vector<SeedBar>& bars);
void readLevels(const nlohmann::json& doc, ContentMessages& out, DataLevel& levels);
void readAchievements(const nlohmann::json& doc, ContentMessages& out, DataThanhtich& achievements);
void readDailyRewards(const nlohmann::json& doc, ContentMessages& out, DailyRewards& rewards);

}  // namespace game
