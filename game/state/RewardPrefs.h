#pragma once
// The saved records of the two time-driven rewards and of the rewarded videos' daily allowance.
// Numbers are appended in decimal with no separator; an absent key reads as 0.
//   "daythuongngay"             the next daily reward to claim, 0 to 6 (written by
//                               PlayerPrefsController::setDayNextThuongngay, which wraps 7 to 0)
//   "ngaydanhan" + index        1 once daily reward `index` was received in this seven-day cycle
//   "daygame" + month + year    day of the month of the last daily claim in that month
//   "timestartKhicau"           game clock value at which the current balloon was sent
//   "chonhankhicau"             1 while a balloon waits at the gift point with its gift
//   "NumberWatchDay"            rewarded videos still allowed today
//   "DayNow", "MonthNow", "YearNow"  the date that allowance was counted for
//   "VideoGiftKind", "VideoGiftAmount"  a watched video's gift not received yet: its kind (0
//                               experience, 1 gems, 2 coins, 3 diamonds) and amount; amount 0: none
// Every write goes to the store at once, through the PlayerPrefsController of the scene.
#include <string>

namespace platform {
struct LocalDateTime;
}

namespace game {

class PlayerPrefsController;

std::string keyDayDaNhan(int ngay);
std::string keyDayGame(int month, int year);

// Daily reward.
int getDayNextThuongngay(const PlayerPrefsController& prefs);
void setDayDaNhan(PlayerPrefsController& prefs, int ngay, int value);
bool checkDayDaNhan(const PlayerPrefsController& prefs, int ngay);
void setDayGame(PlayerPrefsController& prefs, int day, int month, int year);
int getDayGame(const PlayerPrefsController& prefs, int month, int year);

// Balloon.
void setTimeStartKhicau(PlayerPrefsController& prefs, int t);
int getTimeStarKhicau(const PlayerPrefsController& prefs);
void setChonhanKC(PlayerPrefsController& prefs, int vl);
bool getChonhanKC(const PlayerPrefsController& prefs);

// Rewarded videos left on `today`. The first read ever, and the first read on another date,
// start the count again at `maxWatch`. The whole date counts: the same day of a later month is a
// new day too.
int getNumberWatchDay(PlayerPrefsController& prefs, const platform::LocalDateTime& today, int maxWatch);
void setNumberWatchDay(PlayerPrefsController& prefs, int value);

// The gift of a watched video, saved when it is earned and cleared when it is received.
struct VideoGift {
    int kind = 0;
    int amount = 0;  // 0: no gift waits
};
VideoGift getVideoGift(const PlayerPrefsController& prefs);
void setVideoGift(PlayerPrefsController& prefs, VideoGift gift);

}  // namespace game
