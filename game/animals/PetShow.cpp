/*
 * Builds the chosen pet from its prefab under the pet's place and saves it as the shown one.
 * placePet() does the work for both callers: showPet() adds the camera move and the bark, while
 * loadPest() restores the saved pet quietly and lets its production go on.
 */
#include "game/animals/PetShow.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/animals/PetsControll.h"
#include "game/core/GameManagerControll.h"
#include "game/state/AnimalPrefs.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneSerializer.h"

namespace game {

PetsControll* placePet(int id, bool newlyChosen) {
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs) return nullptr;
    platform::GameObject* place = gm->objPosPes.get();
    if (!place) return nullptr;
    // Checked before the old pet is destroyed, so an unknown id leaves the present pet standing.
    if (id < 0 || id >= static_cast<int>(gm->objPes.size())) {
        gm->engine().log("pets: no pet " + std::to_string(id) +
                         " in content/shop.json objPes; none is shown");
        return nullptr;
    }
    for (int i = 0; i < place->childCount(); ++i)
        if (platform::GameObject* old = place->child(i); old && old->getComponent<PetsControll>())
            gm->scene().destroy(old);
    std::vector<std::string> errors;
    const nlohmann::json def{{"prefab", gm->objPes[static_cast<size_t>(id)].obj}, {"position", {0, 0}}};
    platform::GameObject* pet = platform::SceneSerializer::build(gm->scene(), def, place, "pet", errors);
    for (const std::string& e : errors) gm->engine().log(e);
    PetsControll* pc = pet ? pet->getComponent<PetsControll>() : nullptr;
    if (!pc) return nullptr;
    // PetsControll::start() reads this flag to restart the production time; a restored pet keeps
    // its saved start.
    pc->checkInstance = newlyChosen;
    // Saved only once the pet has really been built, so a failed build does not change which pet
    // is remembered.
    setPetsShow(*prefs, 1);
    setPets(*prefs, id);
    return pc;
}

void showPet(int id, bool newlyChosen) {
    PetsControll* pet = placePet(id, newlyChosen);
    GameManagerControll* gm = GameManagerControll::instance;
    if (!pet || !gm) return;
    gm->_camView(pet->gameObject().position());
    pet->playSoundDV();
}

void loadPest() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (prefs && getPetsShow(*prefs)) placePet(getPets(*prefs), false);
}

}  // namespace game
