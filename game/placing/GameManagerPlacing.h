#pragma once
// The game manager's operations for placed objects: the shop list of a kind, the container of a
// placed object, the click colliders of all placed objects, the grid shown while placing, the
// restore of every saved cell at start, a new shop purchase waiting to be placed, and the three
// move buttons. They work on GameManagerControll's references and do nothing without a game
// manager or with a reference left empty.
#include <string>
#include <string_view>
#include <vector>

#include "game/state/ObjShop.h"

namespace platform {
class GameObject;
}

namespace game {

// The shop list of an object kind tag, or none.
const std::vector<ObjShop>* getArrObj(std::string_view tag);
// Puts a placed object into the container of its kind.
void setParent(platform::GameObject* obj);
// Switches the click colliders of every placed object and fixed house on or off.
void tatBoxClick(bool check);
// Shows the grid's cells (free and taken) while something is placed or moved.
void showLuoi(bool shown);
// Rebuilds the object of every taken cell, in cell order.
void loadObjLuoi();
// A new copy of shop entry `objectNumber` of kind `kindTag` at the screen centre, waiting to be
// placed and charged `coint` gold and `gem` gems on confirm; none when it cannot be made.
platform::GameObject* instanceShopObj(const std::string& kindTag, int objectNumber, int coint, int gem);

void btnTickClick();
void btnRotationClick();
void btnRemoveClick();

constexpr int kEffectRemove = 3;
constexpr int kSoundRemove = 9;

}  // namespace game
