/*
 * Connects the animals to the engine at startup. It builds the pen and pet templates from the game
 * content, fills the function links through which other code reaches the animals, and registers
 * the component types. The links are plain callbacks, so their callers need no animal headers.
 */
#include "game/animals/AnimalsSetup.h"

#include "game/animals/AnimalTemplates.h"
#include "game/animals/ChuongController.h"
#include "game/animals/ChuongField.h"
#include "game/animals/GameManagerChuong.h"
#include "game/animals/MouseDownConvat.h"
#include "game/animals/MouseDownObjThuhoach.h"
#include "game/animals/PetShow.h"
#include "game/animals/PetsControll.h"
#include "game/core/CropLinks.h"
#include "game/core/GameManagerControll.h"
#include "game/core/SubsystemLinks.h"
#include "game/state/GameContent.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

// The product picture of the animal last tapped or collected, for its harvest pop-up.
std::string sanphamConvat() {
    const GameManagerControll* gm = GameManagerControll::instance;
    // The manager's reference is not typed as a `MouseDownConvat`, hence the cast; no manager, no
    // animal or another type all give an empty name.
    const auto* animal = gm ? dynamic_cast<const MouseDownConvat*>(gm->mouseDownConvat.get()) : nullptr;
    return animal ? animal->sanpham : std::string();
}

}  // namespace

void registerAnimals(platform::Engine& engine) {
    // The pointer is static and outlives an engine, so a second registration must not start with a
    // pen from the previous one.
    ChuongController::instance = nullptr;
    // Template problems are logged and registration goes on, so one bad entry does not stop the
    // other animals.
    for (const std::string& p : addAnimalTemplates(engine.prefabs(), gameContent()))
        engine.log("templates: " + p);
    links().loadPest = [] { loadPest(); };
    links().showPet = [](int id, bool newlyChosen) { showPet(id, newlyChosen); };
    cropLinks().sinhTuithucan = [](int idtui, platform::Vec3 at) { _sinhtuithucan(idtui, at); };
    cropLinks().sanphamConvat = [] { return sanphamConvat(); };

    platform::ComponentRegistry& c = engine.components();
    // These strings must equal the `type` values used in the templates, such as "ChuongController"
    // and "PetsControll" in the animal templates.
    c.add<ChuongController>("ChuongController");
    c.add<MouseDownConvat>("MouseDownConvat");
    c.add<MouseDownObjThuhoach>("MouseDownObjThuhoach");
    c.add<PetsControll>("PetsControll");
    c.add<ChuongField>("ChuongField");
}

}  // namespace game
