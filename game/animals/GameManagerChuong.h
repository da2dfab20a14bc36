#pragma once
// The game manager's operations for the animals: the feed panel over a pen and the feed bag
// dragged out of it. They work on GameManagerControll's references (objDragTuithucan,
// objTuithucan, tuita, dialogTime) and do nothing without a game manager or a template.
#include "platform/scene/Math.h"

namespace platform {
class Collider2D;
}

namespace game {

// The feed panel of feed `idtui` at a pen, replacing the panel shown: the bag to drag and the
// number of bags in the warehouse. It goes away after a few seconds.
void _sinhObjCanvasTuiTA(int idtui, platform::Vec3 pos);
// The dragged bag of feed `idtui` at a world point, replacing the one dragged before.
void _sinhtuithucan(int idtui, platform::Vec3 pos);
// The feed carried by the dragged bag `collider` belongs to, or -1 when it is not the bag.
int feedOfBag(const platform::Collider2D& collider);

constexpr float kFeedPanelSeconds = 4;

}  // namespace game
