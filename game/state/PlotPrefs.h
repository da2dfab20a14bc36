#pragma once
// The saved keys of the land plots: bought plots per group, the crop on each plot and since when
// it grows, and the water-and-wither state of fruit trees. Keys are plain concatenations of the
// group name (spaces included) and the plot id in decimal, e.g. "odat" + "Odat dat 1" + "0" +
// "cay". Each write goes to the store at once, through the PlayerPrefsController of the scene.
#include <string>
#include <string_view>

namespace game {

class PlayerPrefsController;

// Key builders; `loodat` is the group name, `idOdat` the plot id.
std::string keySlodat(std::string_view namelodat);
std::string keySlodatkhoa(std::string_view namelodat);
std::string keyCayOdat(std::string_view loodat, int idOdat);  // "odat" + G + N
std::string keyIdcay(std::string_view loodat, int idOdat);    // "odat" + G + N + "cay"
std::string keyTimeStartCay(std::string_view loodat, int idOdat);
std::string keyTuoinuoc(std::string_view loodat, int idOdat);
std::string keyCayllLon(std::string_view loodat, int idOdat);  // note the three l's
std::string keyTimeStartHeo(std::string_view loodat, int idOdat);
std::string keyCayheo(std::string_view loodat, int idOdat);

// Bought plots of a group. (The first run's setSlOdat is PlayerPrefsController's own.)
void adSlOdat(PlayerPrefsController& prefs, std::string_view namelodat, int sl);
int getSlodat(const PlayerPrefsController& prefs, std::string_view namelodat);
void adSlOdatkhoa(PlayerPrefsController& prefs, std::string_view namelodat, int sl);
int getSlodatkhoa(const PlayerPrefsController& prefs, std::string_view namelodat);

// The crop on a plot.
void saveCayOdat(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int idCay);
void removeCayOdat(PlayerPrefsController& prefs, std::string_view loodat, int idOdat);
bool checkCayTrenodat(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat);
// The crop's item id; kNoCrop (reported) when the save names no crop of the catalog.
inline constexpr int kNoCrop = -1;
int getIdcay(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat);
void setTimeStartCay(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int t);
int getTimeStarCay(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat);

// Fruit trees.
void setTuoinuocCayll(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value);
bool getTuoinuocCayll(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat);
void setCayllLon(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value);
bool getCayllLon(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat);
void setTimeStartHeo(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value);
int getTimeStartHeo(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat);
void setCayheo(PlayerPrefsController& prefs, std::string_view loodat, int idOdat, int value);
bool getCayheo(const PlayerPrefsController& prefs, std::string_view loodat, int idOdat);

}  // namespace game
