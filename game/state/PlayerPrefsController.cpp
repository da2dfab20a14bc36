/*
 * Turns named game values into keys of the preference store and back. Reads check the type and
 * range of what a key holds, report a damaged key once and hand back a usable value, while the
 * stored one stays as it was. Changes to currencies and experience are written first and then
 * announced to the main screen. Warehouse changes also start one delayed routine, guarded by
 * runcheck, that asks for orders and achievements to be checked again.
 */
#include "game/state/PlayerPrefsController.h"

#include <cassert>
#include <cstdint>
#include <limits>
#include <optional>

#include "game/state/GameContent.h"
#include "game/state/StateNotifications.h"
#include "platform/scene/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace game {

namespace {

std::string keyed(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// The store reads a key of another type as the default given: a key that reads as both 0 and 1
// holds no int.
bool holdsInt(const platform::PreferenceStore& s, std::string_view key) {
    // A stored 0 still counts as an int: the second read then gives 0 rather than the default 1.
    return s.getInt(key, 0) != 0 || s.getInt(key, 1) != 1;
}
bool holdsFloat(const platform::PreferenceStore& s, std::string_view key) {
    return s.getFloat(key, 0.0f) != 0.0f || s.getFloat(key, 1.0f) != 1.0f;
}
bool holdsString(const platform::PreferenceStore& s, std::string_view key) {
    // A stored empty text passes the second test, since it differs from "-"; a stored "-" passes
    // the first.
    return !s.getString(key, "").empty() || s.getString(key, "-") != "-";
}
// Only meaningful for a key that exists: "string" is what remains after the other two types are
// ruled out, so a missing key would get it too. Callers test hasKey first.
const char* heldType(const platform::PreferenceStore& s, std::string_view key) {
    if (holdsInt(s, key)) return "int";
    return holdsFloat(s, key) ? "float" : "string";
}

// The level table's last level; the content's own until it is loaded.
int maxLevel() { return gameContent().config.maxLevel; }

// Callers add and subtract in 64 bits and narrow here, because overflow in int would be undefined
// behaviour.
int clampToInt(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

// The two lists pair by index, so entry 3 is "Trường học" in one and "School" in the other. Add,
// remove or reorder entries in both together.
PlayerPrefsController::PlayerPrefsController()
    : listNameV{"Chợ xanh",       "Nhà hàng",        "Chợ",       "Trường học",
                "Quán sửa xe",    "Tiệm trà sữa",    "Trại lợn",  "Trại bò",
                "Trại cừu",       "Trại gà",         "Khách sạn", "Ủy ban",
                "Quầy Bar",       "Siêu thị",        "Tạp hóa",   "Bảo tàng",
                "Quán ăn",        "Cửa tiệm online", "Nhà hát",   "Nhà ga",
                "Rạp chiếu phim", "Rạp xiếc"},
      listNameE{"Green market", "Restaurant",  "Market",     "School",       "Car repair", "Milk tea shop",
                "Pig farm",     "Cow farm",    "Sheep farm", "Chicken farm", "Hotel",      "Committee",
                "Bar",          "Supermarket", "Grocery",    "Museum",       "Restaurant", "Shop online",
                "Theatre",      "Station",     "Cinema",     "Circus"} {}

void PlayerPrefsController::fields(platform::FieldVisitor& v) {
    v.field("runcheck", runcheck);
    v.field("listIdvp", listIdvp);
    v.field("listNameV", listNameV);
    v.field("listNameE", listNameE);
}

void PlayerPrefsController::awake() { instance = this; }

void PlayerPrefsController::onDisable() {
    // Hiding the object stops the pending re-check; later changes must still be able to start one.
    runcheck = false;
}

void PlayerPrefsController::onDestroy() {
    // Another controller may have taken over `instance` in its own awake; destroying this one must
    // not clear that pointer.
    if (instance == this) instance = nullptr;
}

// The assert stops builds that keep asserts. Without them a null comes back, which is why each
// caller tests it: reads then give zero or their default, and writes do nothing.
platform::PreferenceStore* PlayerPrefsController::store() const {
    platform::PreferenceStore* s = engine().store();
    assert(s && "the engine has no preference store");
    return s;
}

int PlayerPrefsController::readInt(std::string_view key, SavedRange range) const {
    const platform::PreferenceStore* s = store();
    if (!s) return 0;
    const int value = s->getInt(key);
    // Only a result of 0 is ambiguous: it may be a stored 0, a key never written or a value of
    // another type. Any other result proves an int, so the extra reads are skipped.
    if (value == 0 && !holdsInt(*s, key)) {
        // A key never written is normal, not damage. It reads as 0 without a report and without
        // passing through `range`, even if the range has another fallback.
        if (!s->hasKey(key)) return 0;
        reportSaved(key, wrongTypeReport(key, heldType(*s, key), "int", std::to_string(range.fallback)));
        return range.fallback;
    }
    if (range.holds(value)) return value;
    // The range chooses the replacement, and the report names both the stored value and the one
    // used. Nothing is written back, so the key stays out of range until the next write.
    const int read = range.read(value);
    reportSaved(key, outsideRangeReport(key, std::to_string(value),
                                        std::to_string(range.min) + ".." + std::to_string(range.max),
                                        std::to_string(read)));
    return read;
}

float PlayerPrefsController::readFloat(std::string_view key, SavedFloatRange range) const {
    const platform::PreferenceStore* s = store();
    if (!s) return 0.0f;
    const float value = s->getFloat(key);
    if (value == 0.0f && !holdsFloat(*s, key)) {
        if (!s->hasKey(key)) return 0.0f;
        reportSaved(key, wrongTypeReport(key, heldType(*s, key), "float", savedFloatText(range.fallback)));
        return range.fallback;
    }
    if (range.holds(value)) return value;
    const float read = range.read(value);
    reportSaved(key, outsideRangeReport(key, savedFloatText(value),
                                        savedFloatText(range.min) + ".." + savedFloatText(range.max),
                                        savedFloatText(read)));
    return read;
}

void PlayerPrefsController::writeFloat(std::string_view key, float value) {
    if (platform::PreferenceStore* s = store()) s->setFloat(key, value);
}

std::string PlayerPrefsController::readString(std::string_view key, std::string_view def) const {
    const platform::PreferenceStore* s = store();
    if (!s) return std::string(def);
    std::string value = s->getString(key, def);
    // Getting `def` back can mean a missing key, a text equal to `def` or a number under the key;
    // just the last is reported. The result is `def` in each case.
    if (value == def && s->hasKey(key) && !holdsString(*s, key)) {
        reportSaved(key, wrongTypeReport(key, heldType(*s, key), "string", "\"" + std::string(def) + "\""));
    }
    return value;
}

void PlayerPrefsController::reportSaved(std::string_view key, const std::string& line) const {
    // The insert fails for a key already in the set, so a value read over and over logs one line.
    // The set belongs to this object and isn't saved, so a new controller reports the key again.
    if (!reportedKeys_.emplace(key).second) return;
    engine().log(line);
}

void PlayerPrefsController::writeString(std::string_view key, std::string_view value) {
    if (platform::PreferenceStore* s = store()) s->setString(key, value);
}

void PlayerPrefsController::writeInt(std::string_view key, int value) {
    if (platform::PreferenceStore* s = store()) s->setInt(key, value);
}

bool PlayerPrefsController::hasKey(std::string_view key) const {
    const platform::PreferenceStore* s = store();
    return s && s->hasKey(key);
}

void PlayerPrefsController::addTo(std::string_view key, int amount) {
    // Saturates instead of wrapping: a balance never turns negative by growing too large.
    writeInt(key, clampToInt(static_cast<std::int64_t>(readInt(key, SavedRange::amount())) + amount));
}

// Taking 50 from 30 leaves 0, and the caller isn't told about the missing 20. Whoever spends must
// compare the balance first.
void PlayerPrefsController::subtractClamped(std::string_view key, int amount) {
    const std::int64_t left = static_cast<std::int64_t>(readInt(key, SavedRange::amount())) - amount;
    writeInt(key, left >= 0 ? clampToInt(left) : 0);
}

void PlayerPrefsController::refreshMainScreen() { notify(stateNotifications().refreshMainScreen); }

// --- profile -------------------------------------------------------------------------------

bool PlayerPrefsController::getFirstApp() const { return readInt("firstApp0") != 1; }
void PlayerPrefsController::setFirstApp() { writeInt("firstApp0", 1); }

int PlayerPrefsController::getCoin() const { return readInt("coin", SavedRange::amount()); }
int PlayerPrefsController::getGem() const { return readInt("gem", SavedRange::amount()); }
int PlayerPrefsController::getDiamod() const { return readInt("Diamod", SavedRange::amount()); }

void PlayerPrefsController::addCoin(int c) {
    addTo("coin", c);
    refreshMainScreen();
}
void PlayerPrefsController::addGem(int g) {
    addTo("gem", g);
    refreshMainScreen();
}
void PlayerPrefsController::addDiamod(int d) {
    addTo("Diamod", d);
    refreshMainScreen();
}
void PlayerPrefsController::exceptCoin(int c) {
    subtractClamped("coin", c);
    refreshMainScreen();
}
void PlayerPrefsController::exceptGem(int g) {
    subtractClamped("gem", g);
    refreshMainScreen();
}
void PlayerPrefsController::exceptDiamod(int d) {
    subtractClamped("Diamod", d);
    refreshMainScreen();
}

int PlayerPrefsController::getExp() const { return readInt("exp", SavedRange::amount()); }

void PlayerPrefsController::setExp(int e) {
    writeInt("exp", e);
    refreshMainScreen();
}

// Carries the surplus over a level: 90 held plus 25 against a target of 100 stores 15 and
// announces a level-up. The target is subtracted once, so a very large gain can leave more than
// the next target, which is looked at again on the next call. The level itself isn't written here.
void PlayerPrefsController::addExp(int e) {
    const StateNotifications& n = stateNotifications();
    const std::int64_t sum = static_cast<std::int64_t>(getExp()) + e;
    // Both an unset expTarget and one that answers with nothing leave `target` empty.
    const std::optional<int> target = n.expTarget ? n.expTarget(getLevel()) : std::nullopt;
    if (!target) {
        // Without the play scene's hub there is no experience table and no level-up to show.
        writeInt("exp", clampToInt(sum));
        return;
    }
    if (sum < *target) {
        writeInt("exp", clampToInt(sum));
    } else {
        // The remainder is stored before the level-up is announced, so a handler that reads the
        // experience finds the new value and not the old sum.
        setExp(clampToInt(sum - *target));
        notify(n.levelUp);
    }
    // After a level-up this is a second refresh, since setExp already asked for one before levelUp
    // was announced.
    refreshMainScreen();
}

// 0 before the first run, then 1 to the last level.
int PlayerPrefsController::getLevel() const { return readInt("level", SavedRange::amount(0, maxLevel())); }
void PlayerPrefsController::setLevel(int lv) { writeInt("level", lv); }

void PlayerPrefsController::levelUp(int maxLevel) {
    const int level = getLevel();
    // A level already at or above maxLevel is written as maxLevel. Experience isn't touched and no
    // screen is refreshed.
    writeInt("level", level < maxLevel ? level + 1 : maxLevel);
}

// A volume never written reads as 0, not as full volume.
float PlayerPrefsController::getVolume(std::string_view name) const {
    return readFloat("volume" + std::string(name), SavedFloatRange::amount(0.0f, 1.0f));
}

void PlayerPrefsController::setVolume(std::string_view name, float vl) {
    if (platform::PreferenceStore* s = store()) s->setFloat("volume" + std::string(name), vl);
}

// A save without this key reads as 0, so the tutorial counts as running until setHuongdan stores
// another value.
bool PlayerPrefsController::checkHuongdan() const { return readInt("huongdan") == 0; }
void PlayerPrefsController::setHuongdan(int value) { writeInt("huongdan", value); }
int PlayerPrefsController::getBuocHuongdan() const {
    return readInt("buochuongdan", SavedRange::amount(0, kLastTutorialStep));
}
void PlayerPrefsController::setBuocHuongdan(int value) { writeInt("buochuongdan", value); }
bool PlayerPrefsController::getThoatHD() const { return readInt("thoathuongdan") > 0; }
void PlayerPrefsController::setThoatHD(int value) { writeInt("thoathuongdan", value); }
int PlayerPrefsController::getChat() const { return readInt("chat", SavedRange::amount(0, kLastChatLine)); }
void PlayerPrefsController::setChat(int value) { writeInt("chat", value); }

// --- warehouse and achievements --------------------------------------------------------------

int PlayerPrefsController::getVpKho(int idvp) const {
    return readInt(keyed("vpkho", idvp), SavedRange::amount());
}

// Stores the stock, then the experience, the achievement count and the re-check. The experience is
// 1 for each call whatever the amount, so adding 5 at once gives 1, and ids from idCua up give
// none.
void PlayerPrefsController::addKho(int idvp, int sl) {
    addTo(keyed("vpkho", idvp), sl);
    if (idvp < configuredItemIds().idCua) addExp(1);
    addVpThanhtich(idvp, sl);
    scheduleRecheck();
}

// The achievement counter is left alone: it adds up what came in, not what is still held.
void PlayerPrefsController::removeVpKho(int idvp, int sl) {
    subtractClamped(keyed("vpkho", idvp), sl);
    scheduleRecheck();
}

void PlayerPrefsController::addVpThanhtich(int idvp, int sl) { addTo(keyed("vpthanhtich", idvp), sl); }
int PlayerPrefsController::getVpThanhtich(int idvp) const {
    return readInt(keyed("vpthanhtich", idvp), SavedRange::amount());
}
void PlayerPrefsController::removeVpThanhtich(int idvp) { writeInt(keyed("vpthanhtich", idvp), 0); }
void PlayerPrefsController::nhanThanhtich(int id, int value) { writeInt(keyed("thanhtich", id), value); }
int PlayerPrefsController::getThanhtich(int id) const { return readInt(keyed("thanhtich", id)); }

// Changes made while a re-check is pending share it: three within a second lead to one check,
// counted from the first of them.
void PlayerPrefsController::scheduleRecheck() {
    if (runcheck) return;
    runcheck = true;
    startRoutine(delayCheckOrder());
}

platform::Routine PlayerPrefsController::delayCheckOrder() {
    co_await platform::WaitSeconds{kRecheckDelaySeconds};
    // Fetched after the wait, so the handlers called are those registered now, not those of five
    // seconds ago.
    const StateNotifications& n = stateNotifications();
    notify(n.checkOrders);
    notify(n.checkAchievements);
    // Cleared last: a stock change made while the handlers above run still finds the flag set and
    // starts no further routine.
    runcheck = false;
}

// --- keys of other groups written by the first run ------------------------------------------

void PlayerPrefsController::setSlOdat(std::string_view namelodat, int sl) {
    // Must spell the same key as keySlodat in PlotPrefs, which reads this counter back.
    writeInt(std::string(namelodat) + "slodat", sl);
}

void PlayerPrefsController::setDayNextThuongngay(int idbtn) {
    // Days run from 0 to 6. Passing 7 clears the seven ngaydanhan marks and stores day 0, while
    // passing 3 just stores 3 and keeps the marks.
    if (idbtn >= 7) {
        for (int i = 0; i <= 6; ++i) writeInt(keyed("ngaydanhan", i), 0);
        idbtn = 0;
    }
    writeInt("daythuongngay", idbtn);
}

}  // namespace game
