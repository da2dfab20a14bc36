/*
 * Maps animal, pen and pet state onto integer and text entries of PlayerPrefsController. The key
 * functions build the names, and each setter shares its key function or constant with its getter,
 * so both sides stay in step. A change to a key's text would cut existing saves off from their
 * values. The functions hold no state of their own.
 */
#include "game/state/AnimalPrefs.h"

#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

// The two numbers follow the prefix directly: cell 4 and animal 2 give "choan42".
std::string cellKey(std::string_view prefix, int idLuoi, int idConvat) {
    return std::string(prefix) + std::to_string(idLuoi) + std::to_string(idConvat);
}

// The prefix "pets" with id 3 gives "pets3", which stays apart from the bare "pets" that
// kPetsShowKey uses.
std::string petKey(std::string_view prefix, int id) { return std::string(prefix) + std::to_string(id); }

}  // namespace

std::string keyTimeStartConvat(int idLuoi, int idConvat) {
    return cellKey("timeStartConvat", idLuoi, idConvat);
}
std::string keyChoan(int idLuoi, int idConvat) { return cellKey("choan", idLuoi, idConvat); }
std::string keyLandau(std::string_view objname) { return "landau" + std::string(objname); }
std::string keyBuyPets(int id) { return petKey("pets", id); }
std::string keyTTPets(int id) { return petKey("ttpets", id); }
std::string keyTimeStartPets(int id) { return petKey("timestartpets", id); }

void setTimeStartConvat(PlayerPrefsController& prefs, int idLuoi, int idConvat, int t) {
    prefs.writeInt(keyTimeStartConvat(idLuoi, idConvat), t);
}
int getTimeStartConvat(const PlayerPrefsController& prefs, int idLuoi, int idConvat) {
    return prefs.readInt(keyTimeStartConvat(idLuoi, idConvat), SavedRange::startTime());
}
void setChoan(PlayerPrefsController& prefs, int idLuoi, int idConvat, int i) {
    prefs.writeInt(keyChoan(idLuoi, idConvat), i);
}
int getChoan(const PlayerPrefsController& prefs, int idLuoi, int idConvat) {
    return prefs.readInt(keyChoan(idLuoi, idConvat));
}

void landauxaychuong(PlayerPrefsController& prefs, std::string_view objname, int value) {
    prefs.writeInt(keyLandau(objname), value);
}
// Zero means not yet placed, so landauxaychuong() has to be given a non-zero value to mark the pen
// as placed.
bool getLandauxaychuong(const PlayerPrefsController& prefs, std::string_view objname) {
    return prefs.readInt(keyLandau(objname)) == 0;
}

void setBuyPets(PlayerPrefsController& prefs, int id) { prefs.writeInt(keyBuyPets(id), 1); }
// Bought needs exactly 1, the value setBuyPets() writes, whereas getPetsShow() accepts any number
// above 0.
bool getBuyPets(const PlayerPrefsController& prefs, int id) { return prefs.readInt(keyBuyPets(id)) == 1; }
void setPetsShow(PlayerPrefsController& prefs, int value) { prefs.writeInt(kPetsShowKey, value); }
bool getPetsShow(const PlayerPrefsController& prefs) { return prefs.readInt(kPetsShowKey) > 0; }
void setPets(PlayerPrefsController& prefs, int id) { prefs.writeInt(kPetsMapKey, id); }
int getPets(const PlayerPrefsController& prefs) { return prefs.readInt(kPetsMapKey); }
void setTTPets(PlayerPrefsController& prefs, int id, std::string_view tt) {
    prefs.writeString(keyTTPets(id), tt);
}
// The fallback passed here is the four-letter text "null", not an empty string, so callers have to
// compare with that word.
std::string getTTPets(const PlayerPrefsController& prefs, int id) {
    return prefs.readString(keyTTPets(id), "null");
}

void setTimeStartPets(PlayerPrefsController& prefs, int id, int t) {
    prefs.engine().log("setTimeStartPets" + std::to_string(id));
    prefs.writeInt(keyTimeStartPets(id), t);
}
int getTimeStarPets(const PlayerPrefsController& prefs, int id) {
    return prefs.readInt(keyTimeStartPets(id), SavedRange::startTime());
}

}  // namespace game
