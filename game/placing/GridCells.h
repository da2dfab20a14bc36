#pragma once
// The grid cells as placement sees them: the children of the grid root "Grounds", numbered by
// child index, free while their polygon collider (layer "ground") is on.
namespace platform {
class GameObject;
}

namespace game {

// The cell's number, or -1 for none.
int cellNumber(const platform::GameObject* cell);
bool isCellFree(const platform::GameObject& cell);
// Switches the cell's collider on (free) or off (taken).
void setCellFree(platform::GameObject& cell, bool free);

}  // namespace game
