/*
 * Reads and writes a well's production start under a key made of the configured prefix and the
 * cell number.
 */
#include "game/state/WellPrefs.h"

#include "game/state/ContentConfig.h"
#include "game/state/PlayerPrefsController.h"

namespace game {

std::string keyTimeStarGieng(const ContentConfig& config, int idgieng) {
    return config.wellTimerKeyPrefix + std::to_string(idgieng);
}

void setTimeStarGieng(PlayerPrefsController& prefs, const ContentConfig& config, int idgieng, int value) {
    prefs.writeInt(keyTimeStarGieng(config, idgieng), value);
}

int getTimeStarGieng(const PlayerPrefsController& prefs, const ContentConfig& config, int idgieng) {
    // A stored start beyond 1,000,000,000 either way reads as 0, the finished state.
    return prefs.readInt(keyTimeStarGieng(config, idgieng), SavedRange::startTime());
}

}  // namespace game
