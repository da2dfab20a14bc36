/*
 * Reads and writes cell records and building values as separate keys, each made of a text and a
 * number. saveObjLuoi and removeObjLuoi treat a cell's record as a group and set its taken flag
 * through setObjLuoi, while the getters read one key each. Numbers go straight into the key, so
 * the caller must pass a cell or shop number that exists.
 */
#include "game/state/GridPrefs.h"

#include "game/state/PlayerPrefsController.h"

namespace game {

namespace {

// Cell 12 with prefix "luoisinhvat" gives "luoisinhvat12".
std::string keyed(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// Far past any level a player reaches; keeps the next copy's unlock level arithmetic inside int.
constexpr int kUnlockLevelLimit = 1'000'000;

}  // namespace

std::string keyObjLuoi(int idluoi) { return keyed("luoisinhvat", idluoi); }
std::string keyTagObjLuoi(int idluoi) { return keyed("luoinameobj", idluoi); }
std::string keyIdObjLuoi(int idluoi) { return keyed("luoiidobj", idluoi); }
std::string keyRotationLuoi(int idluoi) { return keyed("luoirotationobj", idluoi); }
std::string keyBuildingObj(std::string_view name, int id) { return "building" + keyed(name, id); }
// For name "abc" and id 3 this is "abc3", while the bought flag is "buildingabc3". Without a
// prefix of its own, a name must not equal another key's prefix, or both would share one saved
// value.
std::string keyLevelUnlockObj(std::string_view name, int id) { return keyed(name, id); }

void saveObjLuoi(PlayerPrefsController& prefs, std::string_view nameObj, int idobj, float rotation,
                 int idluoi) {
    setObjLuoi(prefs, idluoi, 1);
    prefs.writeString(keyTagObjLuoi(idluoi), nameObj);
    prefs.writeInt(keyIdObjLuoi(idluoi), idobj);
    prefs.writeFloat(keyRotationLuoi(idluoi), rotation);
}

// Changes the taken flag alone; tag, number and rotation keep their saved values.
void setObjLuoi(PlayerPrefsController& prefs, int idluoi, int value) {
    prefs.writeInt(keyObjLuoi(idluoi), value);
}

void removeObjLuoi(PlayerPrefsController& prefs, int idluoi) {
    setObjLuoi(prefs, idluoi, 0);
    prefs.writeString(keyTagObjLuoi(idluoi), "");
    prefs.writeInt(keyIdObjLuoi(idluoi), 0);
}

int getObjLuoi(const PlayerPrefsController& prefs, int idluoi) { return prefs.readInt(keyObjLuoi(idluoi)); }
std::string getTagObjLuoi(const PlayerPrefsController& prefs, int idluoi) {
    return prefs.readString(keyTagObjLuoi(idluoi));
}
int getIdObjLuoi(const PlayerPrefsController& prefs, int idluoi) {
    return prefs.readInt(keyIdObjLuoi(idluoi));
}
float getRotationLuoi(const PlayerPrefsController& prefs, int idluoi) {
    return prefs.readFloat(keyRotationLuoi(idluoi));
}

void setBuildingObj(PlayerPrefsController& prefs, std::string_view name, int id, int value) {
    prefs.writeInt(keyBuildingObj(name, id), value);
}
bool getBuildingObj(const PlayerPrefsController& prefs, std::string_view name, int id) {
    // Anything above 0 counts as bought, so a missing key has to read as 0 or less to mean not
    // bought.
    return prefs.readInt(keyBuildingObj(name, id)) > 0;
}
void setLevelUnlockObj(PlayerPrefsController& prefs, std::string_view name, int id, int sl) {
    prefs.writeInt(keyLevelUnlockObj(name, id), sl);
}
int getLevelUnlockObj(const PlayerPrefsController& prefs, std::string_view name, int id) {
    return prefs.readInt(keyLevelUnlockObj(name, id), SavedRange::amount(0, kUnlockLevelLimit));
}

}  // namespace game
