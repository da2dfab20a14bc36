#pragma once
// The saved keys of the farm map: which locked map areas are open ("lockmap" + area number, 1 =
// open) and which rubbish objects are cleared ("xoarac" + area number + rubbish index, 1 =
// cleared). Keys are plain concatenations with no separator, so the content keeps area numbers to
// one digit. Each write goes to the store at once, through the PlayerPrefsController of the scene.
#include <string>

namespace game {

class PlayerPrefsController;

std::string keyLockmap(int idmap);
std::string keyXoarac(int idmap, int idrac);

// The stored value of an area; only 1 means open.
int getLockmap(const PlayerPrefsController& prefs, int idmap);
bool isLockmapOpen(const PlayerPrefsController& prefs, int idmap);
void setLockmap(PlayerPrefsController& prefs, int idmap, int value);

void xoarac(PlayerPrefsController& prefs, int idmap, int idrac);
bool getXoarac(const PlayerPrefsController& prefs, int idmap, int idrac);

}  // namespace game
