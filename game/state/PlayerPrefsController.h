#pragma once
// The game's one reader and writer of the save. Every method goes straight to the preference
// store, so a change is saved the moment it is made. This part holds the player profile
// (first-run flag, currencies, experience and level, volumes, tutorial keys), the warehouse and
// achievement counters with their delayed re-check, and the few keys of other groups that the
// first run writes.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "game/state/SavedValue.h"
#include "platform/scene/Component.h"

namespace platform {
class PreferenceStore;
}

namespace game {

class PlayerPrefsController : public platform::Component {
public:
    PlayerPrefsController();
    const char* typeName() const override { return "PlayerPrefsController"; }
    void fields(platform::FieldVisitor& v) override;

    static inline PlayerPrefsController* instance = nullptr;

    bool runcheck = false;  // a delayed re-check of orders and achievements is pending
    std::vector<int> listIdvp;
    std::vector<std::string> listNameV, listNameE;  // customer names of orders

    // Profile.
    bool getFirstApp() const;
    void setFirstApp();
    int getCoin() const;
    int getGem() const;
    int getDiamod() const;
    void addCoin(int c);
    void addGem(int g);
    void addDiamod(int d);
    void exceptCoin(int c);
    void exceptGem(int g);
    void exceptDiamod(int d);
    int getExp() const;
    void setExp(int e);
    // Adds experience; reaching the current level's target raises the level by one at most.
    void addExp(int e);
    int getLevel() const;
    void setLevel(int lv);
    // One level up, never past `maxLevel`.
    void levelUp(int maxLevel);
    float getVolume(std::string_view name) const;
    void setVolume(std::string_view name, float vl);
    bool checkHuongdan() const;  // the tutorial is running
    void setHuongdan(int value);
    int getBuocHuongdan() const;
    void setBuocHuongdan(int value);
    bool getThoatHD() const;
    void setThoatHD(int value);
    int getChat() const;
    void setChat(int value);

    // Warehouse and achievement counters.
    int getVpKho(int idvp) const;
    void addKho(int idvp, int sl);
    void removeVpKho(int idvp, int sl);
    void addVpThanhtich(int idvp, int sl);
    int getVpThanhtich(int idvp) const;
    void removeVpThanhtich(int idvp);
    void nhanThanhtich(int id, int value);
    int getThanhtich(int id) const;

    // Written by the first run: the next bought plot's id of a group, the next daily reward.
    void setSlOdat(std::string_view namelodat, int sl);
    void setDayNextThuongngay(int idbtn);

    static constexpr float kRecheckDelaySeconds = 5;
    static constexpr int kLastTutorialStep = 10;
    static constexpr int kLastChatLine = 12;

    // Plain keys, for the key groups kept in their own files (plots, orders, map, rewards). Every
    // read checks what the key holds as SavedValue.h says; without a range only the type.
    int readInt(std::string_view key, SavedRange range = SavedRange::any()) const;
    void writeInt(std::string_view key, int value);
    float readFloat(std::string_view key, SavedFloatRange range = {}) const;
    void writeFloat(std::string_view key, float value);
    // A text key never written, or holding a number, reads as `def`.
    std::string readString(std::string_view key, std::string_view def = {}) const;
    // Logs a report on a damaged saved value, the first time only for each key.
    void reportSaved(std::string_view key, const std::string& line) const;
    void writeString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    platform::PreferenceStore* store() const;
    void addTo(std::string_view key, int amount);
    void subtractClamped(std::string_view key, int amount);
    void refreshMainScreen();
    void scheduleRecheck();
    platform::Routine delayCheckOrder();

    mutable std::unordered_set<std::string> reportedKeys_;
};

}  // namespace game
