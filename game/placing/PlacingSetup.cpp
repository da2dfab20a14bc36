/*
 * Connects placement to an engine: it fills the template library from the shop, sets the hub links
 * that other code calls to restore cells and start purchases, and registers the component types
 * that scenes and templates name.
 */
#include "game/placing/PlacingSetup.h"

#include "game/core/SubsystemLinks.h"
#include "game/placing/GameManagerPlacing.h"
#include "game/placing/MouseDownHangrao.h"
#include "game/placing/MoveButtons.h"
#include "game/placing/MoveObj.h"
#include "game/placing/ObjIdMapPosInstance.h"
#include "game/placing/PlacedObjects.h"
#include "game/placing/PlacingTemplates.h"
#include "game/state/ContentDatabase.h"
#include "game/state/GameContent.h"
#include "platform/scene/Engine.h"

namespace game {

void registerPlacing(platform::Engine& engine) {
    // The pointer is static, so without this it could carry over from an engine set up earlier in
    // the same process.
    PlacedObjects::instance = nullptr;
    // A failed entry is only logged, so the links and components below are still set up.
    for (const std::string& e : addPlacingTemplates(engine.prefabs(), gameContent().shop))
        engine.log("templates: " + e);
    links().loadObjLuoi = [] { loadObjLuoi(); };
    links().instanceShopObj = [](const std::string& kindTag, int objectNumber, int coint, int gem) {
        return instanceShopObj(kindTag, objectNumber, coint, gem);
    };

    platform::ComponentRegistry& c = engine.components();
    // These names must match the "type" strings in the composed templates, such as "MoveObj" in
    // PlacedObjects::build.
    c.add<MoveObj>("MoveObj");
    c.add<ObjIdMapPosInstance>("ObjIdMapPosInstance");
    c.add<MouseDownHangrao>("MouseDownHangrao");
    c.add<PlacedObjects>("PlacedObjects");
    c.add<MoveButtons>("MoveButtons");
}

}  // namespace game
