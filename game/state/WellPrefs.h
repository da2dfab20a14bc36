#pragma once
// The saved key of the wells: the start of the current production of the well on a grid cell, a
// game clock value, 0 when it was finished with diamonds. Its prefix is content data
// (`ContentConfig::wellTimerKeyPrefix`), kept apart from the well kind's next-copy level.
#include <string>

namespace game {

class PlayerPrefsController;
struct ContentConfig;

std::string keyTimeStarGieng(const ContentConfig& config, int idgieng);
void setTimeStarGieng(PlayerPrefsController& prefs, const ContentConfig& config, int idgieng, int value);
int getTimeStarGieng(const PlayerPrefsController& prefs, const ContentConfig& config, int idgieng);

}  // namespace game
