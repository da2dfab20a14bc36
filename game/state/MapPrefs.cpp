/*
 * Maps area and rubbish numbers to save keys and reads or writes the flags behind them; readers
 * and writers share the two key functions, so both sides meet at the same key.
 */
#include "game/state/MapPrefs.h"

#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Engine.h"

namespace game {

std::string keyLockmap(int idmap) { return "lockmap" + std::to_string(idmap); }
// Area 1 with rubbish 23 gives "xoarac123", and area 12 with rubbish 3 would give the same text.
std::string keyXoarac(int idmap, int idrac) {
    return "xoarac" + std::to_string(idmap) + std::to_string(idrac);
}

int getLockmap(const PlayerPrefsController& prefs, int idmap) { return prefs.readInt(keyLockmap(idmap)); }
bool isLockmapOpen(const PlayerPrefsController& prefs, int idmap) { return getLockmap(prefs, idmap) == 1; }
void setLockmap(PlayerPrefsController& prefs, int idmap, int value) {
    prefs.writeInt(keyLockmap(idmap), value);
}

void xoarac(PlayerPrefsController& prefs, int idmap, int idrac) {
    prefs.writeInt(keyXoarac(idmap, idrac), 1);
}
// Any value above 0 counts as cleared, whereas an area is open only at exactly 1.
bool getXoarac(const PlayerPrefsController& prefs, int idmap, int idrac) {
    return prefs.readInt(keyXoarac(idmap, idrac)) > 0;
}

}  // namespace game
