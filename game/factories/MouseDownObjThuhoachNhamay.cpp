/*
 * Turns a press and release that the tap rule accepts into a collection: a factory gets the icon's
 * index, while the well, tried only when no factory is set, needs none.
 */
#include "game/factories/MouseDownObjThuhoachNhamay.h"

#include "game/factories/GiengController.h"
#include "game/factories/NhamayControll.h"

namespace game {

void MouseDownObjThuhoachNhamay::fields(platform::FieldVisitor& v) {
    v.ref("nhamayControll", nhamayControll);
    v.ref("giengController", giengController);
    v.field("id", id);
}

void MouseDownObjThuhoachNhamay::onMouseDown() { tap_.press(scene()); }

void MouseDownObjThuhoachNhamay::onMouseUp() {
    if (!tap_.release(scene())) return;
    if (NhamayControll* factory = nhamayControll.get())
        factory->thuhoach(id);
    else if (GiengController* well = giengController.get())
        well->thuhoach();
}

}  // namespace game
