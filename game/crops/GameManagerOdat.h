#pragma once
// The game manager's operations for the crop fields: the harvest pop-up that every producer of
// the farm shows, the tool panels over plots and the tools dragged out of them, and the seed bar
// with its dragged seeds. They work on GameManagerControll's references and do nothing without a
// game manager or with a reference left empty.
#include <string>

#include "platform/scene/Math.h"

namespace platform {
class GameObject;
}

namespace game {

class OdatControll;

// The result pop-up at `obj`: "caytrong" (the crop of the plot last harvested), "nhamay" (item
// `idsp`), "convat" (the animal's product) roll the 1-in-10 bonus tool; "vatphamcv", "momap" and
// "rac" show their fixed pictures. Any other name shows nothing.
void _sinhObjThuhoach(platform::GameObject* obj, int idsp, const std::string& nameObj);

// The sickle panel over a ripe plot (the basket panel over a tree), replacing the panel shown.
void _sinhObjLuoiliem(platform::GameObject* plot);
// The dragged sickle (basket for a tree) at a world point.
void _sinhluoiliemthuhoach(platform::Vec3 pos);

// The watering panel over a tree that waits for water, with the count of watering cans.
void _sinhCanvasTuoinuoc(platform::GameObject* plot);
// The dragged watering can, and the shovel (the same follower with its own picture).
void _sinhBinhTuoinuoc(platform::Vec3 pos);
void _sinhXengxoacay(platform::Vec3 pos);

// Opens (`check`) or closes the seed bar of a plot tag ("odat", "odat2", "odat3").
void _showBarshopcaytrong(const std::string& odattag, bool check);
// The seed follower template of the plot family last tapped.
platform::GameObject* getHatgiong();
// A dragged seed of item `id` at a world point.
void _sinhhatgiong(platform::Vec3 pos, int id);
// Plants item `id` on the plot last tapped.
void hatgiongclick(int id);
// 0.5 s after a follower is gone, a factory good may be dragged again.
void delayInstance();

// The plot last tapped or harvested, or none.
OdatControll* plotLastTapped();

// Seconds of the pop-ups and panels.
constexpr float kPopupSeconds = 5;
constexpr float kToolPanelSeconds = 5;
constexpr float kWateringPanelSeconds = 4;
constexpr float kPanelLift = 0.5f;
constexpr float kItemMakeSeconds = 0.5f;

}  // namespace game
