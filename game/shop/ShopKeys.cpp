/*
 * Keeps the names of the shop's saved integers in one place: each function builds its key and
 * makes a single read or write on the prefs it is given, holding no state itself.
 */
#include "game/shop/ShopKeys.h"

#include "game/state/PlayerPrefsController.h"

namespace game {

namespace {

// Joined without a separator: pets and 3 give pets3, which stays apart from the bare pets key that
// setPetsShow writes.
std::string numbered(std::string_view prefix, int id) { return std::string(prefix) + std::to_string(id); }

}  // namespace

bool getBuyPets(const PlayerPrefsController& prefs, int id) {
    return prefs.readInt(numbered("pets", id)) == 1;
}

void setBuyPets(PlayerPrefsController& prefs, int id) { prefs.writeInt(numbered("pets", id), 1); }

int getPets(const PlayerPrefsController& prefs) { return prefs.readInt("petsmap"); }

void setPets(PlayerPrefsController& prefs, int id) { prefs.writeInt("petsmap", id); }

void setPetsShow(PlayerPrefsController& prefs, int value) { prefs.writeInt("pets", value); }

bool getBuildingObj(const PlayerPrefsController& prefs, std::string_view tag, int id) {
    return prefs.readInt(numbered("building" + std::string(tag), id)) > 0;
}

int getLevelUnlockObj(const PlayerPrefsController& prefs, std::string_view tag, int id) {
    return prefs.readInt(numbered(tag, id));
}

}  // namespace game
