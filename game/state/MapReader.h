#pragma once
// Reads the map layout, the locked plots, the locked areas with their rubbish and the balloon.
#include <nlohmann/json.hpp>

#include "game/state/ContentDatabase.h"
#include "game/state/ContentMessages.h"

namespace game {

void readMap(const nlohmann::json& doc, ContentMessages& out, MapLayout& map);
void readLockedPlots(const nlohmann::json& doc, ContentMessages& out, std::vector<PlotGroup>& groups);
void readLockedAreas(const nlohmann::json& doc, ContentMessages& out, std::vector<LockedArea>& areas);
void readBalloon(const nlohmann::json& doc, ContentMessages& out, BalloonSetup& balloon);

}  // namespace game
