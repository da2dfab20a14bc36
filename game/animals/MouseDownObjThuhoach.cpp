/*
 * Turns a completed tap on the ready marker into thuhoach() on the linked animal, or on the pet
 * when no animal is linked. Both check their own state before giving anything.
 */
#include "game/animals/MouseDownObjThuhoach.h"

#include "game/animals/MouseDownConvat.h"
#include "game/animals/PetsControll.h"

namespace game {

void MouseDownObjThuhoach::fields(platform::FieldVisitor& v) {
    v.ref("mouseDownConvat", mouseDownConvat);
    v.ref("petsControll", petsControll);
}

void MouseDownObjThuhoach::onMouseDown() { tap_.press(scene()); }

void MouseDownObjThuhoach::onMouseUp() {
    if (!tap_.release(scene())) return;
    if (MouseDownConvat* animal = mouseDownConvat.get())
        animal->thuhoach();
    else if (PetsControll* pet = petsControll.get())
        pet->thuhoach();
}

}  // namespace game
