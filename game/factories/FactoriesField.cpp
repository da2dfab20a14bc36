/*
 * Fills the factory dialog with one panel per factory kind and one button per recipe, then links
 * the dialogs and templates to the game manager. Each button is tied to its panel's
 * LoadDialogNhamay and scroll view, which is how a press or drag on it reaches the right panel.
 * Problems are logged, and the rest of the setup goes on where it can.
 */
#include "game/factories/FactoriesField.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/factories/DragItemMake.h"
#include "game/factories/FactoryParts.h"
#include "game/factories/FactoryTemplates.h"
#include "game/factories/GameManagerNhamay.h"
#include "game/factories/LoadDialogNhamay.h"
#include "game/factories/NhamayControll.h"
#include "game/state/GameContent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneSerializer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

using nlohmann::json;

// References assigned in the scene are kept; only empty ones are filled.
template <class T>
void giveIfEmpty(platform::Ref<T>& slot, const platform::Ref<T>& mine) {
    if (!slot) slot = mine;
}

}  // namespace

void FactoriesField::awake() {
    buildPanels();
    handOver();
}

void FactoriesField::buildPanels() {
    platform::GameObject* panels = partAt(dialogNhamay.get(), 0);
    if (!panels) {
        engine().log(
            "FactoriesField: the factory dialog has no panel holder (child 0); no factory can be opened");
        return;
    }
    const ContentDatabase& db = gameContent();
    std::vector<const FactoryRecord*> kinds;
    // Pointers are sorted instead of the records, so the content itself keeps its order.
    for (const FactoryRecord& f : db.factories.factories) kinds.push_back(&f);
    // Each kind's panel sits at its own index under the holder.
    std::sort(kinds.begin(), kinds.end(), [](const FactoryRecord* a, const FactoryRecord* b) {
        return a->idPanelNhamay < b->idPanelNhamay;
    });
    // Collected over the whole loop and logged at the end, so one bad record does not keep the
    // other panels from being built.
    std::vector<std::string> errors;
    for (const FactoryRecord* f : kinds) {
        const std::string where = "FactoriesField " + f->key;
        // Built inactive, so that no panel shows until it is opened.
        platform::GameObject* panel = platform::SceneSerializer::build(
            scene(), json{{"prefab", "factories_panel"}, {"name", f->key}, {"active", false}}, panels, where,
            errors);
        if (!panel) continue;
        // Sorting alone cannot close a gap. With an empty holder and indices 0, 1 and 3, the third
        // panel lands at 2 and is reported, but it is still filled.
        if (panel->siblingIndex() != f->idPanelNhamay)
            errors.push_back("content/factories.json: factory \"" + f->key + "\" has panel index " +
                             std::to_string(f->idPanelNhamay) + " but is panel " +
                             std::to_string(panel->siblingIndex()) + "; indices must run 0, 1, 2...");
        auto* dialog = panel->getComponent<LoadDialogNhamay>();
        if (dialog) giveIfEmpty(dialog->infoItemMake, infoItemMake);
        if (const ObjShop* entry = db.building(f->key))
            if (auto* title = partComponent<platform::Text>(panel->find("Header/Title")))
                title->text = Until::localized(entry->nameV, entry->nameE);
        platform::GameObject* content = panel->find("List/Content");
        // The width follows the number of recipes so the list can scroll across them; the height
        // stays as the prefab has it.
        if (auto* rt = partComponent<platform::RectTransform>(content))
            rt->sizeDelta = {recipeListWidth(f->recipes.size()), rt->sizeDelta.y};
        for (std::size_t i = 0; i < f->recipes.size(); ++i) {
            const RecipeRecord& r = f->recipes[i];
            platform::GameObject* button = platform::SceneSerializer::build(
                scene(), recipeButtonDef(r, static_cast<int>(i)), content, where, errors);
            auto* drag = partComponent<DragItemMake>(button);
            if (!drag) continue;
            // Without these links a press could not open the recipe popup, nor a sideways drag
            // move the list.
            drag->loadDialogNhamay = dialog;
            if (dialog) drag->scrollRect = dialog->scrollRect;
            if (auto* icon = partComponent<platform::Image>(button->find("Icon")))
                icon->sprite = catalogItem(r.idsp).iconMake;
        }
    }
    for (const std::string& e : errors) engine().log(e);
}

void FactoriesField::handOver() {
    GameManagerControll* gm = scene().findComponent<GameManagerControll>(true);
    if (!gm) {
        engine().log("FactoriesField: the scene has no GameManagerControll; no factory can be opened");
        return;
    }
    // The highest index written decides the size: with dialogs 3 and 6 the list needs 7 entries.
    // Resizing only when it is shorter keeps dialogs that are already there.
    const auto need = static_cast<std::size_t>(std::max(NhamayControll::kDialog, kDialogThemOsx)) + 1;
    if (gm->dialog.size() < need) gm->dialog.resize(need);
    giveIfEmpty(gm->dialog[NhamayControll::kDialog], dialogNhamay);
    giveIfEmpty(gm->dialog[kDialogThemOsx], dialogThemOsx);
    giveIfEmpty(gm->objMake, objMake);
}

}  // namespace game
