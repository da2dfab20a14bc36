#pragma once
// The saved keys the shop reads and writes besides the currencies: which pets were bought and
// which one is shown, and the building records that lock a building's next copy.
#include <string>
#include <string_view>

namespace game {

class PlayerPrefsController;

// "pets" + id is 1 once that pet was bought.
bool getBuyPets(const PlayerPrefsController& prefs, int id);
void setBuyPets(PlayerPrefsController& prefs, int id);
// "petsmap": the pet shown on the farm; "pets" is above 0 once one is shown.
int getPets(const PlayerPrefsController& prefs);
void setPets(PlayerPrefsController& prefs, int id);
void setPetsShow(PlayerPrefsController& prefs, int value);

// "building" + tag + number is set once that building was first placed; tag + number holds the
// level from which its next copy is offered.
bool getBuildingObj(const PlayerPrefsController& prefs, std::string_view tag, int id);
int getLevelUnlockObj(const PlayerPrefsController& prefs, std::string_view tag, int id);

}  // namespace game
