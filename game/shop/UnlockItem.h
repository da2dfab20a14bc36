#pragma once
// On a shop button: locks it until the player's level reaches its unlock level, showing "Unlock
// Level N" on the lock. A building whose first copy stands on the farm waits for the level its
// next copy is offered at. A pet already bought shows no price, and its choose mark unless it is
// the pet on the farm now.
//
// Widgets by child index: the item layout has 0 the picture and 1 the lock; the others have 1 the
// picture (inside a frame for decorations), 2 the lock, 3 the price and, for pets, 4 the choose
// mark. The lock's first child shows the text.
#include <string>

#include "platform/scene/GameObject.h"

namespace platform {
class Image;
}

namespace game {

class UnlockItem : public platform::Component {
public:
    const char* typeName() const override { return "UnlockItem"; }
    void fields(platform::FieldVisitor& v) override;

    int levelUnlock = 1;
    std::string tagobj;  // the building's kind tag
    int idnha = 0;       // its place in its shop list (a building's object number, a pet's id)
    bool checkBuildingObj = false;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::GameObject> coin;     // the price
    platform::Ref<platform::GameObject> objLock;  // the lock and its text
    bool checkTrangtri = false;                   // decoration layout
    bool checkItemake = false;                    // item layout
    bool checkPest = false;
    std::string txtlv;

    // The level the button waits for now: a built building's next copy waits for its stored level.
    int currentLevelUnlock() const;
    // Locks or unlocks the button for the stored level (the argument is not read).
    void unlockItem(int level);

    static constexpr int kChooseChild = 4;

protected:
    void onEnable() override;

private:
    void findWidgets();
    void showPetMarks();
};

}  // namespace game
