#pragma once
// The game manager's operations for locked plots: the three plot groups' templates, containers
// and locked lists, rebuilding the bought plots at start, and the purchase dialog (dialog 4)
// with its three-second opening.
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}

namespace game {

class GameManagerControll;

constexpr int kDialogMokhoaOdat = 4;
constexpr float kOpeningSeconds = 3;

// The group's bought-plot template, container and locked list; none for another name.
platform::GameObject* getOdat(const std::string& name);
platform::GameObject* getTflodat(const std::string& name);
std::vector<platform::Ref<platform::GameObject>>* getArOdatkhoa(const std::string& name);
std::vector<platform::Ref<platform::GameObject>>* lockedListOf(GameManagerControll& gm,
                                                               const std::string& name);
// The id a group's first bought plot gets: 6 for "Odat dat", 0 for the others.
int firstBoughtId(const std::string& name);

// Replaces the group's first locked plots by the plots bought earlier, and puts the sale sign
// on the next one.
void loadOdatKhoa(const std::string& nameLodat);
// The price shown in the purchase dialog (and charged when it is confirmed).
void setDialogMokhoaOdat(int c, int g);
void btnYesMoOdatClick();
void btnNoMoodatClick(platform::GameObject* dialog);
// The purchase dialog, or none.
platform::GameObject* dialogMokhoaOdat();

}  // namespace game
