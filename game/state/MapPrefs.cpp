#include "game/state/MapPrefs.h"

#include <cassert>

#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace game {

namespace {

platform::PreferenceStore* storeOf(const PlayerPrefsController& prefs) {
    platform::PreferenceStore* s = prefs.engine().store();
    assert(s && "the engine has no preference store");
    return s;
}

int readInt(const PlayerPrefsController& prefs, const std::string& key) {
    const platform::PreferenceStore* s = storeOf(prefs);
    return s ? s->getInt(key) : 0;
}

void writeInt(PlayerPrefsController& prefs, const std::string& key, int value) {
    if (platform::PreferenceStore* s = storeOf(prefs)) s->setInt(key, value);
}

}  // namespace

std::string keyLockmap(int idmap) { return "lockmap" + std::to_string(idmap); }
std::string keyXoarac(int idmap, int idrac) {
    return "xoarac" + std::to_string(idmap) + std::to_string(idrac);
}

int getLockmap(const PlayerPrefsController& prefs, int idmap) { return readInt(prefs, keyLockmap(idmap)); }
bool isLockmapOpen(const PlayerPrefsController& prefs, int idmap) { return getLockmap(prefs, idmap) == 1; }
void setLockmap(PlayerPrefsController& prefs, int idmap, int value) {
    writeInt(prefs, keyLockmap(idmap), value);
}

void xoarac(PlayerPrefsController& prefs, int idmap, int idrac) {
    writeInt(prefs, keyXoarac(idmap, idrac), 1);
}
bool getXoarac(const PlayerPrefsController& prefs, int idmap, int idrac) {
    return readInt(prefs, keyXoarac(idmap, idrac)) > 0;
}

}  // namespace game
