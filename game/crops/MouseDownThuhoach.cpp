#include "game/crops/MouseDownThuhoach.h"

#include "game/crops/OdatControll.h"

namespace game {

void MouseDownThuhoach::fields(platform::FieldVisitor& v) { v.ref("odatControll", odatControll); }

void MouseDownThuhoach::onMouseDown() {
    if (OdatControll* plot = odatControll.get()) plot->onMouseDown();
}

void MouseDownThuhoach::onMouseUp() {
    if (OdatControll* plot = odatControll.get()) plot->onMouseUp();
}

}  // namespace game
