#pragma once
// The pet at the pet's place: at most one is shown; the shop shows a bought or chosen one, and the
// farm shows the saved one again when it starts.
namespace game {

class PetsControll;

// Shows pet `id` (its position in the shop's pet list) at the pet's place, replacing the pet shown,
// and saves it as the shown pet; `newlyChosen` starts its production from now. None when the pet
// or the place is missing.
PetsControll* placePet(int id, bool newlyChosen);
// The shop's hand-over: the pet shown, the camera on it and its bark.
void showPet(int id, bool newlyChosen);
// At the farm's start: the saved pet, if one is shown.
void loadPest();

}  // namespace game
