#include "game/state/RewardPrefs.h"

#include <cassert>

#include "game/state/PlayerPrefsController.h"
#include "platform/device/LocalDateTime.h"
#include "platform/scene/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace game {

namespace {

constexpr const char* kDayNext = "daythuongngay";
constexpr const char* kTimeStartKhicau = "timestartKhicau";
constexpr const char* kChonhanKhicau = "chonhankhicau";
constexpr const char* kNumberWatchDay = "NumberWatchDay";
constexpr const char* kDayNow = "DayNow";
constexpr const char* kMonthNow = "MonthNow";
constexpr const char* kYearNow = "YearNow";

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

}  // namespace

std::string keyDayDaNhan(int ngay) { return "ngaydanhan" + std::to_string(ngay); }
std::string keyDayGame(int month, int year) {
    return "daygame" + std::to_string(month) + std::to_string(year);
}

int getDayNextThuongngay(const PlayerPrefsController& prefs) { return readInt(prefs, kDayNext); }

void setDayDaNhan(PlayerPrefsController& prefs, int ngay, int value) {
    writeInt(prefs, keyDayDaNhan(ngay), value);
}
bool checkDayDaNhan(const PlayerPrefsController& prefs, int ngay) {
    return readInt(prefs, keyDayDaNhan(ngay)) > 0;
}

void setDayGame(PlayerPrefsController& prefs, int day, int month, int year) {
    writeInt(prefs, keyDayGame(month, year), day);
}
int getDayGame(const PlayerPrefsController& prefs, int month, int year) {
    return readInt(prefs, keyDayGame(month, year));
}

void setTimeStartKhicau(PlayerPrefsController& prefs, int t) { writeInt(prefs, kTimeStartKhicau, t); }
int getTimeStarKhicau(const PlayerPrefsController& prefs) { return readInt(prefs, kTimeStartKhicau); }
void setChonhanKC(PlayerPrefsController& prefs, int vl) { writeInt(prefs, kChonhanKhicau, vl); }
bool getChonhanKC(const PlayerPrefsController& prefs) { return readInt(prefs, kChonhanKhicau) > 0; }

int getNumberWatchDay(PlayerPrefsController& prefs, const platform::LocalDateTime& today, int maxWatch) {
    const platform::PreferenceStore* s = storeOf(prefs);
    const bool counted = s && s->hasKey(kNumberWatchDay);
    const bool sameDate = readInt(prefs, kDayNow) == today.day && readInt(prefs, kMonthNow) == today.month &&
                          readInt(prefs, kYearNow) == today.year;
    if (!counted || !sameDate) {
        writeInt(prefs, kNumberWatchDay, maxWatch);
        writeInt(prefs, kDayNow, today.day);
        writeInt(prefs, kMonthNow, today.month);
        writeInt(prefs, kYearNow, today.year);
    }
    return readInt(prefs, kNumberWatchDay);
}

void setNumberWatchDay(PlayerPrefsController& prefs, int value) { writeInt(prefs, kNumberWatchDay, value); }

}  // namespace game
