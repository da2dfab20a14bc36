#pragma once
// The saved keys of the placement grid and of the bought buildings. A cell record is four keys
// under the cell number: "luoisinhvat" (1 = taken), "luoinameobj" (the object's kind tag),
// "luoiidobj" (its number in the shop list of its kind) and "luoirotationobj" (a fence's variant,
// any other object's horizontal scale). A building (kind tag + shop number) has its flag
// "building" + tag + n, set once it is first bought, and its next-copy unlock level under
// tag + n with no prefix. (A pen's first placement, "landau" + name, is an
// animal key: AnimalPrefs.) Each write goes to the store at once, through the PlayerPrefsController of the
// scene.
#include <string>
#include <string_view>

namespace game {

class PlayerPrefsController;

std::string keyObjLuoi(int idluoi);
std::string keyTagObjLuoi(int idluoi);
std::string keyIdObjLuoi(int idluoi);
std::string keyRotationLuoi(int idluoi);
std::string keyBuildingObj(std::string_view name, int id);
std::string keyLevelUnlockObj(std::string_view name, int id);

// The whole record of a cell: taken, tag, number, then the rotation value.
void saveObjLuoi(PlayerPrefsController& prefs, std::string_view nameObj, int idobj, float rotation,
                 int idluoi);
void setObjLuoi(PlayerPrefsController& prefs, int idluoi, int value);
// Frees the record; the rotation value stays for the next object confirmed there.
void removeObjLuoi(PlayerPrefsController& prefs, int idluoi);
int getObjLuoi(const PlayerPrefsController& prefs, int idluoi);
std::string getTagObjLuoi(const PlayerPrefsController& prefs, int idluoi);
int getIdObjLuoi(const PlayerPrefsController& prefs, int idluoi);
float getRotationLuoi(const PlayerPrefsController& prefs, int idluoi);

void setBuildingObj(PlayerPrefsController& prefs, std::string_view name, int id, int value);
bool getBuildingObj(const PlayerPrefsController& prefs, std::string_view name, int id);
void setLevelUnlockObj(PlayerPrefsController& prefs, std::string_view name, int id, int sl);
int getLevelUnlockObj(const PlayerPrefsController& prefs, std::string_view name, int id);

}  // namespace game
