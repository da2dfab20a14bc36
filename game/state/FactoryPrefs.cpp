/*
 * Keeps the factory state as separate keys in PlayerPrefsController, with no copy held here. Queue
 * and tray share append, read and shiftDown, which take a key builder as a parameter to select the
 * list they work on. Append fills the first empty slot and shiftDown closes the gap after a
 * removal; together they keep the occupied slots at the front.
 */
#include "game/state/FactoryPrefs.h"

#include <climits>

#include "game/state/DataNongSan.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/StateNotifications.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

// With tag "abc", factory 2 and slot 3, keyListMake gives "listMakeabc23". These strings name
// values in existing saves, so a changed format would no longer find them.
std::string factoryKey(std::string_view prefix, std::string_view tag, int idNhamay) {
    return std::string(prefix).append(tag).append(std::to_string(idNhamay));
}

using SlotKey = std::string (*)(std::string_view, int, int);

// A product in a queue or on a tray; 0 (empty) when the save names no item of the catalog.
int slotItem(const PlayerPrefsController& prefs, const std::string& key) {
    // The upper limit is the last catalog index: 50 items allow 0 to 49. Since 0 means empty, item
    // 0 cannot be held in a slot.
    return prefs.readInt(key, SavedRange::choice(0, static_cast<int>(configuredCatalog().data.size()) - 1));
}

void append(PlayerPrefsController& prefs, SlotKey key, std::string_view tag, int idNhamay, int idsp) {
    for (int s = 0; s < kFactorySlots; ++s) {
        const std::string k = key(tag, idNhamay, s);
        // A slot whose saved id is not in the catalog reads as 0, so it counts as empty here and
        // is overwritten. When all slots are taken the loop ends without a write and the caller
        // gets no signal.
        if (slotItem(prefs, k) <= 0) {
            prefs.writeInt(k, idsp);
            return;
        }
    }
}

// Empty slots are skipped, so an index in the result equals the slot number only while the
// occupied slots form a prefix.
std::vector<int> read(const PlayerPrefsController& prefs, SlotKey key, std::string_view tag, int idNhamay) {
    std::vector<int> out;
    for (int s = 0; s < kFactorySlots; ++s)
        if (const int v = slotItem(prefs, key(tag, idNhamay, s)); v > 0) out.push_back(v);
    return out;
}

// Slots from `from` on take the value of the next slot; the last one becomes empty.
void shiftDown(PlayerPrefsController& prefs, SlotKey key, std::string_view tag, int idNhamay, int from) {
    // Must run upwards, so that each slot is read before it is overwritten. Slots 5, 7, 9, 0
    // shifted from 1 become 5, 9, 0, 0.
    for (int s = from; s < kFactorySlots - 1; ++s)
        prefs.writeInt(key(tag, idNhamay, s), slotItem(prefs, key(tag, idNhamay, s + 1)));
    prefs.writeInt(key(tag, idNhamay, kFactorySlots - 1), 0);
}

void log(const PlayerPrefsController& prefs, const std::string& line) { prefs.engine().log(line); }

}  // namespace

std::string keyNha(std::string_view name) { return "nha" + std::string(name); }
std::string keyNhamayLuoi(int idLuoi) { return "nhamayluoi" + std::to_string(idLuoi); }
std::string keyThemOsx(std::string_view tag, int idNhamay, int idO) {
    return factoryKey("themosx", tag, idNhamay) + std::to_string(idO);
}
std::string keyTimeStartSanpham(std::string_view tag, int idNhamay) {
    return factoryKey("timestartsp", tag, idNhamay);
}
std::string keyListMake(std::string_view tag, int idNhamay, int slot) {
    return factoryKey("listMake", tag, idNhamay) + std::to_string(slot);
}
std::string keyThuhoach(std::string_view tag, int idNhamay, int slot) {
    return factoryKey("thuhoach", tag, idNhamay) + std::to_string(slot);
}

void addIdNha(PlayerPrefsController& prefs, std::string_view name) {
    const std::string k = keyNha(name);
    const int built = getIdNha(prefs, name);
    // The count stays at INT_MAX instead of overflowing.
    prefs.writeInt(k, built < INT_MAX ? built + 1 : built);
}
int getIdNha(const PlayerPrefsController& prefs, std::string_view name) {
    return prefs.readInt(keyNha(name), SavedRange::amount());
}
void saveIdNhamayLuoi(PlayerPrefsController& prefs, int idLuoi, int idNhamay) {
    prefs.writeInt(keyNhamayLuoi(idLuoi), idNhamay);
}
int getIdNhamayLuoi(const PlayerPrefsController& prefs, int idLuoi) {
    return prefs.readInt(keyNhamayLuoi(idLuoi), SavedRange::choice(0, INT_MAX));
}

void themOsx(PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int idO, int value) {
    prefs.writeInt(keyThemOsx(tag, idNhamay, idO), value);
}
// Read without a SavedRange, unlike the counts, start times and slots.
int getOsx(const PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int idO) {
    return prefs.readInt(keyThemOsx(tag, idNhamay, idO));
}

void setTimeStartSanpham(PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int time) {
    prefs.writeInt(keyTimeStartSanpham(tag, idNhamay), time);
}
int getTimeStartSP(const PlayerPrefsController& prefs, std::string_view tag, int idNhamay) {
    return prefs.readInt(keyTimeStartSanpham(tag, idNhamay), SavedRange::startTime());
}

void addListVp(PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int idsp) {
    append(prefs, keyListMake, tag, idNhamay, idsp);
}
std::vector<int> getListMake(const PlayerPrefsController& prefs, std::string_view tag, int idNhamay) {
    return read(prefs, keyListMake, tag, idNhamay);
}
void removeListMake(PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int count) {
    if (count < 1 || count > kFactorySlots) return;
    shiftDown(prefs, keyListMake, tag, idNhamay, 0);
    // After the shift the remaining products fill slots 0 to count - 2, and everything behind them
    // is cleared. Slots 5, 7, 9, 0 with count 3 become 7, 9, 0, 0; with count 1 the whole queue is
    // emptied. A count below the real length therefore drops products from the end as well.
    for (int s = count - 1; s < kFactorySlots; ++s) prefs.writeInt(keyListMake(tag, idNhamay, s), 0);
}

void setThuhoach(PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int idsp) {
    append(prefs, keyThuhoach, tag, idNhamay, idsp);
}
std::vector<int> getListThuhoach(const PlayerPrefsController& prefs, std::string_view tag, int idNhamay) {
    return read(prefs, keyThuhoach, tag, idNhamay);
}
void removeItemListThuhoach(PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int idPos) {
    log(prefs, "removeItemListThuhoach==================>>>>");
    // Needed before shiftDown, which clears the last slot whatever the start: position 4 would
    // otherwise remove the product in slot 3. idPos is a slot number, as in getListThuhoach when
    // there are no gaps.
    if (idPos < 0 || idPos >= kFactorySlots) return;
    shiftDown(prefs, keyThuhoach, tag, idNhamay, idPos);
}
void newListThuhoach(PlayerPrefsController& prefs, std::string_view tag, int idNhamay) {
    log(prefs, "newListThuhoach==================>>>>");
    for (int s = 0; s < kFactorySlots; ++s) prefs.writeInt(keyThuhoach(tag, idNhamay, s), 0);
}

}  // namespace game
