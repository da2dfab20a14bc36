/*
 * Stores and reads the progress of the daily reward, the balloon and the rewarded videos as
 * integers in PlayerPrefsController, keeping no state of its own. Values with a known span are
 * read through a SavedRange. Reading the video allowance can also write: it renews the count on a
 * new date, so it must be called before a new count is set that day, or the next read would
 * overwrite that count.
 */
#include "game/state/RewardPrefs.h"

#include "game/state/PlayerPrefsController.h"
#include "platform/device/LocalDateTime.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

constexpr const char* kDayNext = "daythuongngay";
constexpr const char* kTimeStartKhicau = "timestartKhicau";
constexpr const char* kChonhanKhicau = "chonhankhicau";
constexpr const char* kNumberWatchDay = "NumberWatchDay";
constexpr const char* kDayNow = "DayNow";
constexpr const char* kMonthNow = "MonthNow";
constexpr const char* kYearNow = "YearNow";
constexpr const char* kVideoGiftKind = "VideoGiftKind";
constexpr const char* kVideoGiftAmount = "VideoGiftAmount";
// The highest accepted values, inclusive; the lower end of each range is 0.
constexpr int kLastDailyReward = 6;
constexpr int kLastDayOfMonth = 31;
constexpr int kLastVideoGiftKind = 3;

}  // namespace

std::string keyDayDaNhan(int ngay) { return "ngaydanhan" + std::to_string(ngay); }
// March 2024 gives "daygame32024". With four-digit years the missing separator causes no clash,
// since the last four digits are the year.
std::string keyDayGame(int month, int year) {
    return "daygame" + std::to_string(month) + std::to_string(year);
}

int getDayNextThuongngay(const PlayerPrefsController& prefs) {
    return prefs.readInt(kDayNext, SavedRange::choice(0, kLastDailyReward));
}

void setDayDaNhan(PlayerPrefsController& prefs, int ngay, int value) {
    prefs.writeInt(keyDayDaNhan(ngay), value);
}
bool checkDayDaNhan(const PlayerPrefsController& prefs, int ngay) {
    return prefs.readInt(keyDayDaNhan(ngay)) > 0;
}

void setDayGame(PlayerPrefsController& prefs, int day, int month, int year) {
    prefs.writeInt(keyDayGame(month, year), day);
}
int getDayGame(const PlayerPrefsController& prefs, int month, int year) {
    return prefs.readInt(keyDayGame(month, year), SavedRange::choice(0, kLastDayOfMonth));
}

void setTimeStartKhicau(PlayerPrefsController& prefs, int t) { prefs.writeInt(kTimeStartKhicau, t); }
int getTimeStarKhicau(const PlayerPrefsController& prefs) {
    return prefs.readInt(kTimeStartKhicau, SavedRange::startTime());
}
void setChonhanKC(PlayerPrefsController& prefs, int vl) { prefs.writeInt(kChonhanKhicau, vl); }
bool getChonhanKC(const PlayerPrefsController& prefs) { return prefs.readInt(kChonhanKhicau) > 0; }

int getNumberWatchDay(PlayerPrefsController& prefs, const platform::LocalDateTime& today, int maxWatch) {
    // Tested apart from the value: a used-up allowance of 0 must stay 0, while a missing count
    // must start at `maxWatch`.
    const bool counted = prefs.hasKey(kNumberWatchDay);
    const bool sameDate = prefs.readInt(kDayNow) == today.day && prefs.readInt(kMonthNow) == today.month &&
                          prefs.readInt(kYearNow) == today.year;
    if (!counted || !sameDate) {
        // The count goes in before the date. If the writes are cut short, the saved date still
        // differs and the next read starts over.
        prefs.writeInt(kNumberWatchDay, maxWatch);
        prefs.writeInt(kDayNow, today.day);
        prefs.writeInt(kMonthNow, today.month);
        prefs.writeInt(kYearNow, today.year);
    }
    return prefs.readInt(kNumberWatchDay, SavedRange::amount());
}

void setNumberWatchDay(PlayerPrefsController& prefs, int value) { prefs.writeInt(kNumberWatchDay, value); }

VideoGift getVideoGift(const PlayerPrefsController& prefs) {
    return {prefs.readInt(kVideoGiftKind, SavedRange::choice(0, kLastVideoGiftKind)),
            prefs.readInt(kVideoGiftAmount, SavedRange::amount())};
}

void setVideoGift(PlayerPrefsController& prefs, VideoGift gift) {
    // The kind is written first, so a gift saved over amount 0 does not count as waiting before
    // its kind is stored.
    prefs.writeInt(kVideoGiftKind, gift.kind);
    prefs.writeInt(kVideoGiftAmount, gift.amount);
}

}  // namespace game
