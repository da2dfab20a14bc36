#pragma once
// The game manager's operations for the factory dialog: the product dragged out of a recipe and
// the purchase of an extra production slot (dialog 6). They work on GameManagerControll's
// references and do nothing without a game manager or with a reference left empty.
#include "platform/scene/Math.h"

namespace platform {
class GameObject;
}

namespace game {

constexpr int kDialogThemOsx = 6;

// The dragged product of item `id` (carrying `idsp`) at a world point, tinted when the recipe
// dragged from (Until::itemMakeBtn) lacks ingredients.
void _sinhObjMake(platform::Vec3 pos, int id, int idsp);
// The slot purchase dialog over `panel`, with the price already set.
void _showDialogThemOsx(platform::GameObject* panel);
void setDialogMokhoaSx(int k);
// Whether the factory panels take drops.
void setBox2DPanelSx(bool check);
void btnYesMothemOsxClick();

}  // namespace game
