/*
 * Makes the map's component types known to the engine under the names that scene definitions use,
 * such as "MouseDownLockmap" in the pieces FarmMapBuilder builds.
 */
#include "game/map/MapSetup.h"

#include "game/map/BgrScaler.h"
#include "game/map/DialogVatpham.h"
#include "game/map/FarmMapBuilder.h"
#include "game/map/LockmapControll.h"
#include "game/map/MouseDownLockmap.h"
#include "game/map/MouseDownLuoi.h"
#include "game/map/MouseDownRac.h"
#include "game/map/MouseDownScale.h"
#include "game/map/MoveBgr.h"
#include "platform/scene/Engine.h"

namespace game {

void registerMap(platform::Engine& engine) {
    // The pointer is static and outlives an engine, so it is emptied before a new scene can read
    // it.
    LockmapControll::instance = nullptr;

    platform::ComponentRegistry& c = engine.components();
    c.add<MouseDownLuoi>("MouseDownLuoi");
    c.add<MouseDownScale>("MouseDownScale");
    c.add<MoveBgr>("MoveBgr");
    c.add<BgrScaler>("BgrScaler");
    c.add<LockmapControll>("LockmapControll");
    c.add<MouseDownLockmap>("MouseDownLockmap");
    c.add<MouseDownRac>("MouseDownRac");
    c.add<DialogVatpham>("DialogVatpham");
    c.add<FarmMapBuilder>("FarmMapBuilder");
}

}  // namespace game
