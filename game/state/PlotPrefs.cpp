#include "game/state/PlotPrefs.h"

#include <cstdint>
#include <limits>

#include "game/state/GameClock.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

std::string plotKey(std::string_view prefix, std::string_view loodat, int idOdat,
                    std::string_view suffix = {}) {
    std::string k;
    k.reserve(prefix.size() + loodat.size() + 12 + suffix.size());
    k.append(prefix).append(loodat).append(std::to_string(idOdat)).append(suffix);
    return k;
}

void addInt(PlayerPrefsController& prefs, const std::string& key, int amount) {
    // Saturates instead of wrapping, like every other counter of the save.
    const std::int64_t sum = static_cast<std::int64_t>(prefs.readInt(key)) + amount;
    const std::int64_t hi = std::numeric_limits<int>::max(), lo = std::numeric_limits<int>::min();
    prefs.writeInt(key, static_cast<int>(sum > hi ? hi : sum < lo ? lo : sum));
}

}  // namespace

std::string keySlodat(std::string_view namelodat) { return std::string(namelodat) + "slodat"; }
std::string keySlodatkhoa(std::string_view namelodat) { return std::string(namelodat) + "slodatkhoa"; }
std::string keyCayOdat(std::string_view loodat, int idOdat) { return plotKey("odat", loodat, idOdat); }
std::string keyIdcay(std::string_view loodat, int idOdat) { return plotKey("odat", loodat, idOdat, "cay"); }
std::string keyTimeStartCay(std::string_view loodat, int idOdat) {
    return plotKey("timestartCay", loodat, idOdat);
}
std::string keyTuoinuoc(std::string_view loodat, int idOdat) { return plotKey("tuoinuoc", loodat, idOdat); }
std::string keyCayllLon(std::string_view loodat, int idOdat) { return plotKey("caylllon", loodat, idOdat); }
std::string keyTimeStartHeo(std::string_view loodat, int idOdat) {
    return plotKey("timecayllheo", loodat, idOdat);
}
std::string keyCayheo(std::string_view loodat, int idOdat) { return plotKey("cayheo", loodat, idOdat); }

void adSlOdat(PlayerPrefsController& prefs, std::string_view namelodat, int sl) {
    addInt(prefs, keySlodat(namelodat), sl);
}
int getSlodat(const PlayerPrefsController& prefs, std::string_view namelodat) {
    return prefs.readInt(keySlodat(namelodat));
}
void adSlOdatkhoa(PlayerPrefsController& prefs, std::string_view namelodat, int sl) {
    addInt(prefs, keySlodatkhoa(namelodat), sl);
}
int getSlodatkhoa(const PlayerPrefsController& prefs, std::string_view namelodat) {
    return prefs.readInt(keySlodatkhoa(namelodat));
}

void saveCayOdat(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int idCay) {
    prefs.writeInt(keyCayOdat(loodat, idOdat), 1);
    prefs.writeInt(keyIdcay(loodat, idOdat), idCay);
    prefs.writeInt(keyTimeStartCay(loodat, idOdat), gameClockNow(prefs.engine()));
}
void removeCayOdat(PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    prefs.writeInt(keyCayOdat(loodat, idOdat), 0);
}
bool checkCayTrenodat(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return prefs.readInt(keyCayOdat(loodat, idOdat)) > 0;
}
int getIdcay(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return prefs.readInt(keyIdcay(loodat, idOdat));
}
void setTimeStartCay(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int t) {
    prefs.writeInt(keyTimeStartCay(loodat, idOdat), t);
}
int getTimeStarCay(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return prefs.readInt(keyTimeStartCay(loodat, idOdat));
}

void setTuoinuocCayll(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value) {
    prefs.writeInt(keyTuoinuoc(loodat, idOdat), value);
}
bool getTuoinuocCayll(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return prefs.readInt(keyTuoinuoc(loodat, idOdat)) > 0;
}
void setCayllLon(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value) {
    prefs.writeInt(keyCayllLon(loodat, idOdat), value);
}
bool getCayllLon(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return prefs.readInt(keyCayllLon(loodat, idOdat)) > 0;
}
void setTimeStartHeo(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value) {
    prefs.writeInt(keyTimeStartHeo(loodat, idOdat), value);
}
int getTimeStartHeo(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return prefs.readInt(keyTimeStartHeo(loodat, idOdat));
}
void setCayheo(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value) {
    prefs.writeInt(keyCayheo(loodat, idOdat), value);
}
bool getCayheo(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return prefs.readInt(keyCayheo(loodat, idOdat)) > 0;
}

}  // namespace game
