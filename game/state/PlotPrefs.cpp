#include "game/state/PlotPrefs.h"

#include <cassert>
#include <cstdint>
#include <limits>

#include "game/core/Until.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace game {

namespace {

std::string plotKey(std::string_view prefix, std::string_view loodat, int idOdat,
                    std::string_view suffix = {}) {
    std::string k;
    k.reserve(prefix.size() + loodat.size() + 12 + suffix.size());
    k.append(prefix).append(loodat).append(std::to_string(idOdat)).append(suffix);
    return k;
}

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

void addInt(PlayerPrefsController& prefs, const std::string& key, int amount) {
    // Saturates instead of wrapping, like every other counter of the save.
    const std::int64_t sum = static_cast<std::int64_t>(readInt(prefs, key)) + amount;
    const std::int64_t hi = std::numeric_limits<int>::max(), lo = std::numeric_limits<int>::min();
    writeInt(prefs, key, static_cast<int>(sum > hi ? hi : sum < lo ? lo : sum));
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
    return readInt(prefs, keySlodat(namelodat));
}
void adSlOdatkhoa(PlayerPrefsController& prefs, std::string_view namelodat, int sl) {
    addInt(prefs, keySlodatkhoa(namelodat), sl);
}
int getSlodatkhoa(const PlayerPrefsController& prefs, std::string_view namelodat) {
    return readInt(prefs, keySlodatkhoa(namelodat));
}

void saveCayOdat(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int idCay) {
    writeInt(prefs, keyCayOdat(loodat, idOdat), 1);
    writeInt(prefs, keyIdcay(loodat, idOdat), idCay);
    writeInt(prefs, keyTimeStartCay(loodat, idOdat), Until::timeNow());
}
void removeCayOdat(PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    writeInt(prefs, keyCayOdat(loodat, idOdat), 0);
}
bool checkCayTrenodat(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return readInt(prefs, keyCayOdat(loodat, idOdat)) > 0;
}
int getIdcay(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return readInt(prefs, keyIdcay(loodat, idOdat));
}
void setTimeStartCay(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int t) {
    writeInt(prefs, keyTimeStartCay(loodat, idOdat), t);
}
int getTimeStarCay(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return readInt(prefs, keyTimeStartCay(loodat, idOdat));
}

void setTuoinuocCayll(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value) {
    writeInt(prefs, keyTuoinuoc(loodat, idOdat), value);
}
bool getTuoinuocCayll(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return readInt(prefs, keyTuoinuoc(loodat, idOdat)) > 0;
}
void setCayllLon(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value) {
    writeInt(prefs, keyCayllLon(loodat, idOdat), value);
}
bool getCayllLon(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return readInt(prefs, keyCayllLon(loodat, idOdat)) > 0;
}
void setTimeStartHeo(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value) {
    writeInt(prefs, keyTimeStartHeo(loodat, idOdat), value);
}
int getTimeStartHeo(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return readInt(prefs, keyTimeStartHeo(loodat, idOdat));
}
void setCayheo(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value) {
    writeInt(prefs, keyCayheo(loodat, idOdat), value);
}
bool getCayheo(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return readInt(prefs, keyCayheo(loodat, idOdat)) > 0;
}

}  // namespace game
