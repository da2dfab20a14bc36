#pragma once
// The saved keys of the pens, their animals and the pets. Animal keys are "timeStartConvat" or
// "choan" + cell + animal id; pet keys "pets", "petsmap", "pets" + P, "ttpets" + P and
// "timestartpets" + P; the first placement of a pen "landau" + its object name. Each write goes to
// the store at once, through the PlayerPrefsController of the scene.
#include <string>
#include <string_view>

namespace game {

class PlayerPrefsController;

std::string keyTimeStartConvat(int idLuoi, int idConvat);
std::string keyChoan(int idLuoi, int idConvat);
std::string keyLandau(std::string_view objname);
std::string keyBuyPets(int id);
std::string keyTTPets(int id);
std::string keyTimeStartPets(int id);
inline constexpr const char* kPetsShowKey = "pets";
inline constexpr const char* kPetsMapKey = "petsmap";

// Animals: when the animal was fed (0: not producing) and whether its product waits.
void setTimeStartConvat(PlayerPrefsController& prefs, int idLuoi, int idConvat, int t);
int getTimeStartConvat(const PlayerPrefsController& prefs, int idLuoi, int idConvat);
void setChoan(PlayerPrefsController& prefs, int idLuoi, int idConvat, int i);
int getChoan(const PlayerPrefsController& prefs, int idLuoi, int idConvat);

// The pen's first placement: true while the pen with that object name was never placed.
void landauxaychuong(PlayerPrefsController& prefs, std::string_view objname, int value);
bool getLandauxaychuong(const PlayerPrefsController& prefs, std::string_view objname);

// Pets: bought, shown, which one, its state and its production start.
void setBuyPets(PlayerPrefsController& prefs, int id);
bool getBuyPets(const PlayerPrefsController& prefs, int id);
void setPetsShow(PlayerPrefsController& prefs, int value);
bool getPetsShow(const PlayerPrefsController& prefs);
void setPets(PlayerPrefsController& prefs, int id);
int getPets(const PlayerPrefsController& prefs);
void setTTPets(PlayerPrefsController& prefs, int id, std::string_view tt);
std::string getTTPets(const PlayerPrefsController& prefs, int id);
void setTimeStartPets(PlayerPrefsController& prefs, int id, int t);  // logs "setTimeStartPets" + id
int getTimeStarPets(const PlayerPrefsController& prefs, int id);

}  // namespace game
