#pragma once
// The game manager's operations for clearing the map: the tool panel over a tapped rubbish
// object, the tool dragged out of it, and the diamond dialog (dialog 15) that clears a rubbish
// object when its tool is missing. They work on GameManagerControll's references (`cvPhamap`,
// `objVatpham`, `spVatpham`, `dialog`, `mouseDownRac`, `vatpham`, `dialogTime`) and do nothing
// without a game manager or with a reference left empty.
#include "game/map/RubbishTools.h"
#include "platform/scene/Math.h"

namespace platform {
class GameObject;
}

namespace game {

class GameManagerControll;

// The tool panel of kind `idvatpham` over rubbish `obj`, replacing the panel shown; gone after 5 s.
void _sinhCVPhamap(platform::GameObject* obj, int idvatpham);
// The dragged map tool of kind `idvatpham` at a world point, replacing the previous one.
void _sinhVatpham(int idvatpham, platform::Vec3 pos);
// Opens the diamond dialog for tool kind `idvp`.
void showDialogBuyVatpham(int idvp);
void btnCloseDialogVatpham(platform::GameObject* dialog);
// Clears the rubbish last tapped or touched for one diamond, then closes the dialog.
void btnYesDialogVatpham(platform::GameObject* dialog);

ToolItemIds toolItemIds(const GameManagerControll& gm);

constexpr int kDialogBuyVatpham = 15;
constexpr float kToolPanelLife = 5;
constexpr float kTreePanelLift = 0.5f;

}  // namespace game
