/*
 * Makes the factories and the well known to the engine in one call. The templates come first,
 * built from the loaded game content; a problem found there is logged and does not stop the rest.
 * Then a link is filled through which other subsystems can switch the panels' drop slots, and the
 * component types are registered by name.
 */
#include "game/factories/FactoriesSetup.h"

#include "game/core/SubsystemLinks.h"
#include "game/factories/DialogThemOsx.h"
#include "game/factories/DragItemMake.h"
#include "game/factories/FactoriesField.h"
#include "game/factories/FactoryTemplates.h"
#include "game/factories/GameManagerNhamay.h"
#include "game/factories/GiengController.h"
#include "game/factories/ItemMakeBtn.h"
#include "game/factories/ItemMakeSp.h"
#include "game/factories/LoadDialogNhamay.h"
#include "game/factories/MouseDownObjThuhoachNhamay.h"
#include "game/factories/NhamayControll.h"
#include "game/factories/SPChothuhoach.h"
#include "game/factories/VachamOsx.h"
#include "game/state/GameContent.h"
#include "platform/scene/Engine.h"

namespace game {

void registerFactories(platform::Engine& engine) {
    for (const std::string& p : addFactoryTemplates(engine.prefabs(), gameContent()))
        engine.log("templates: " + p);
    links().setBox2DPanelSx = [](bool check) { setBox2DPanelSx(check); };

    platform::ComponentRegistry& c = engine.components();
    // The name has to equal the "type" text in the templates: FactoryTemplates.cpp writes
    // "NhamayControll" and "GiengController" in just this spelling.
    c.add<FactoriesField>("FactoriesField");
    c.add<NhamayControll>("NhamayControll");
    c.add<GiengController>("GiengController");
    c.add<SPChothuhoach>("SPChothuhoach");
    c.add<MouseDownObjThuhoachNhamay>("MouseDownObjThuhoachNhamay");
    c.add<LoadDialogNhamay>("LoadDialogNhamay");
    c.add<ItemMakeBtn>("ItemMakeBtn");
    c.add<DragItemMake>("DragItemMake");
    c.add<ItemMakeSp>("ItemMakeSp");
    c.add<VachamOsx>("VachamOsx");
    c.add<DialogThemOsx>("DialogThemOsx");
}

}  // namespace game
