/*
 * Keeps the saved state of plots, with a separate store key for each value. The key functions
 * build a name from a group text and, for a single plot, its id; the getters and setters pass that
 * name to PlayerPrefsController, which does the checked reading and the writing. Planting writes a
 * flag, the crop id and the start time together, but removal clears just the flag, so ask
 * checkCayTrenodat before relying on the other two.
 */
#include "game/state/PlotPrefs.h"

#include <cstdint>
#include <limits>

#include "game/state/DataNongSan.h"
#include "game/state/GameClock.h"
#include "game/state/GameContent.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/StateNotifications.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

// Joins the parts without separators: prefix "odat", group "A", id 7 and suffix "cay" give
// "odatA7cay". These texts are the save format, so changing one makes values already saved under
// it unreachable.
std::string plotKey(std::string_view prefix, std::string_view loodat, int idOdat,
                    std::string_view suffix = {}) {
    std::string k;
    // The 12 leaves room for any int as text, which takes at most 11 characters with its sign.
    k.reserve(prefix.size() + loodat.size() + 12 + suffix.size());
    k.append(prefix).append(loodat).append(std::to_string(idOdat)).append(suffix);
    return k;
}

// Saturates instead of wrapping, like every other counter of the save.
int plus(int held, int amount) {
    // The sum is taken in 64 bits so that it can be compared with the int limits before narrowing:
    // 2147483647 plus 1 stays 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(held) + amount;
    const std::int64_t hi = std::numeric_limits<int>::max(), lo = std::numeric_limits<int>::min();
    return static_cast<int>(sum > hi ? hi : sum < lo ? lo : sum);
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
    prefs.writeInt(keySlodat(namelodat), plus(getSlodat(prefs, namelodat), sl));
}
int getSlodat(const PlayerPrefsController& prefs, std::string_view namelodat) {
    return prefs.readInt(keySlodat(namelodat), SavedRange::amount());
}
// The count read is limited to the group's size, but the sum written isn't; a result that is too
// high is corrected by the next read.
void adSlOdatkhoa(PlayerPrefsController& prefs, std::string_view namelodat, int sl) {
    prefs.writeInt(keySlodatkhoa(namelodat), plus(getSlodatkhoa(prefs, namelodat), sl));
}
int getSlodatkhoa(const PlayerPrefsController& prefs, std::string_view namelodat) {
    // Never more than the group's locked plots, so the next plot's price stays inside int.
    const PlotGroup* group = gameContent().plotGroup(std::string(namelodat));
    // The upper limit is the number of plots and not the last index, so a group of 6 may hold 0 to
    // 6. A name with no group in the content gets no limit from the plot list.
    return prefs.readInt(
        keySlodatkhoa(namelodat),
        group ? SavedRange::amount(0, static_cast<int>(group->plots.size())) : SavedRange::amount());
}

// The tuoinuoc, caylllon and cayheo keys keep what an earlier crop left there; resetting them is
// up to the caller, through their own setters.
void saveCayOdat(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int idCay) {
    prefs.writeInt(keyCayOdat(loodat, idOdat), 1);
    prefs.writeInt(keyIdcay(loodat, idOdat), idCay);
    // The start is the game clock's present time; setTimeStartCay can replace it later.
    prefs.writeInt(keyTimeStartCay(loodat, idOdat), gameClockNow(prefs.engine()));
}
// The crop id and start time stay in the save, so getIdcay can still return the old crop
// afterwards.
void removeCayOdat(PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    prefs.writeInt(keyCayOdat(loodat, idOdat), 0);
}
bool checkCayTrenodat(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return prefs.readInt(keyCayOdat(loodat, idOdat)) > 0;
}
// Returns either kNoCrop or the id of an item marked caytrong. With 40 items the range accepts 0
// to 39. A key never written reads as 0, so item 0 then goes through the crop test like any other.
int getIdcay(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    const std::string key = keyIdcay(loodat, idOdat);
    const DataNongSan& items = configuredCatalog();
    const int last = static_cast<int>(items.data.size()) - 1;
    const int id = prefs.readInt(key, SavedRange::choice(0, last, kNoCrop));
    // kNoCrop is tested first because it stands for no item and must not be looked up. The range
    // check above has already kept other ids inside the catalog.
    if (id == kNoCrop || items.at(id).caytrong) return id;
    // The value has the right type and range, so readInt had nothing to report; the wrong kind of
    // item is reported here, under the same once-per-key rule.
    prefs.reportSaved(key, "save: " + key + " holds " + std::to_string(id) +
                               ", an item that is not a crop; read as " + std::to_string(kNoCrop));
    return kNoCrop;
}
void setTimeStartCay(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int t) {
    prefs.writeInt(keyTimeStartCay(loodat, idOdat), t);
}
int getTimeStarCay(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return prefs.readInt(keyTimeStartCay(loodat, idOdat), SavedRange::startTime());
}

void setTuoinuocCayll(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value) {
    prefs.writeInt(keyTuoinuoc(loodat, idOdat), value);
}
// Any positive number counts as yes; 0, a negative number or a key never written counts as no. The
// other flags of a plot are read the same way.
bool getTuoinuocCayll(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return prefs.readInt(keyTuoinuoc(loodat, idOdat)) > 0;
}
void setCayllLon(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value) {
    prefs.writeInt(keyCayllLon(loodat, idOdat), value);
}
bool getCayllLon(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return prefs.readInt(keyCayllLon(loodat, idOdat)) > 0;
}
// Stores the time alone. The flag behind getCayheo is a separate key, so a caller that changes one
// has to set the other itself.
void setTimeStartHeo(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value) {
    prefs.writeInt(keyTimeStartHeo(loodat, idOdat), value);
}
int getTimeStartHeo(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return prefs.readInt(keyTimeStartHeo(loodat, idOdat), SavedRange::startTime());
}
void setCayheo(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value) {
    prefs.writeInt(keyCayheo(loodat, idOdat), value);
}
bool getCayheo(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat) {
    return prefs.readInt(keyCayheo(loodat, idOdat)) > 0;
}

}  // namespace game
