#pragma once
// The saved keys of the factories: how many copies of each kind were built ("nha" + kind name),
// which factory stands on a grid cell ("nhamayluoi" + cell), and per factory (tag + factory id)
// the bought extra slots, the start of the product at the head of the queue, the queue and the
// tray of finished products. Queue and tray are four numbered int keys each, slot as the last
// digit; their occupied slots are always a prefix and 0 marks an empty slot.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class PlayerPrefsController;

constexpr int kFactorySlots = 4;  // queue and tray entries

std::string keyNha(std::string_view name);
std::string keyNhamayLuoi(int idLuoi);
std::string keyThemOsx(std::string_view tag, int idNhamay, int idO);
std::string keyTimeStartSanpham(std::string_view tag, int idNhamay);
std::string keyListMake(std::string_view tag, int idNhamay, int slot);
std::string keyThuhoach(std::string_view tag, int idNhamay, int slot);

void addIdNha(PlayerPrefsController& prefs, std::string_view name);
int getIdNha(const PlayerPrefsController& prefs, std::string_view name);
void saveIdNhamayLuoi(PlayerPrefsController& prefs, int idLuoi, int idNhamay);
int getIdNhamayLuoi(const PlayerPrefsController& prefs, int idLuoi);

void themOsx(PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int idO, int value);
int getOsx(const PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int idO);

void setTimeStartSanpham(PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int time);
int getTimeStartSP(const PlayerPrefsController& prefs, std::string_view tag, int idNhamay);

// The queue: appended into the first empty slot (nothing when full), read in slot order.
void addListVp(PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int idsp);
std::vector<int> getListMake(const PlayerPrefsController& prefs, std::string_view tag, int idNhamay);
// Drops the head of a queue of `count` products (1 to 4); any other count changes nothing.
void removeListMake(PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int count);

// The tray of finished products.
void setThuhoach(PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int idsp);
std::vector<int> getListThuhoach(const PlayerPrefsController& prefs, std::string_view tag, int idNhamay);
void removeItemListThuhoach(PlayerPrefsController& prefs, std::string_view tag, int idNhamay, int idPos);
void newListThuhoach(PlayerPrefsController& prefs, std::string_view tag, int idNhamay);

}  // namespace game
