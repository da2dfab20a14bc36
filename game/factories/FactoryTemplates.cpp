/*
 * Turns the content tables into prefab definitions in JSON. addFactoryTemplates lays a template
 * for each factory and one for the well over a base prefab, joining them to their shop entries by
 * key, and collects problems as texts instead of stopping. The recipe functions use the same two
 * spacing constants, which keeps the buttons and the width of their list in step.
 */
#include "game/factories/FactoryTemplates.h"

#include "game/state/ContentDatabase.h"
#include "platform/scene/PrefabLibrary.h"

namespace game {

namespace {

using nlohmann::json;

constexpr float kRecipeSpacing = 150, kRecipeFirstX = 80;

// Main carries the entry's picture; Second gets a renderer with no sprite set.
json spriteChildren(const std::string& sprite) {
    return json::array(
        {{{"name", "Main"}, {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", sprite}}})}},
         {{"name", "Second"}, {"components", json::array({{{"type", "SpriteRenderer"}}})}}});
}

json templateDef(const char* base, const ObjShop& entry, json component) {
    return {{"prefab", base},
            {"name", entry.obj},
            {"tag", entry.tag},
            {"components", json::array({std::move(component)})},
            {"children", spriteChildren(entry.sprite)}};
}

}  // namespace

std::vector<std::string> addFactoryTemplates(platform::PrefabLibrary& prefabs, const ContentDatabase& db) {
    std::vector<std::string> problems;
    // A missing base is reported, yet the loops below still add the templates that name it.
    for (const char* base : {"factories_building", "factories_well"})
        if (!prefabs.find(base))
            problems.push_back(std::string("content/prefabs/") + base + ".json is missing");
    for (const FactoryRecord& f : db.factories.factories) {
        const ObjShop* entry = db.building(f.key);
        // A factory without a shop entry is skipped, because its name, tag, sprite and unlock
        // level come from there; the others are still added.
        if (!entry) {
            problems.push_back("content/factories.json: factory \"" + f.key +
                               "\" has no entry in content/shop.json");
            continue;
        }
        prefabs.add(f.key, templateDef("factories_building", *entry,
                                       {{"type", "NhamayControll"},
                                        {"idPanelNhamay", f.idPanelNhamay},
                                        {"levelUnlock", entry->levelUnlock}}));
    }
    if (const ObjShop* well = db.building(db.well.key))
        prefabs.add(well->obj, templateDef("factories_well", *well,
                                           {{"type", "GiengController"},
                                            {"idSp", db.well.idSp},
                                            {"levelUnlock", well->levelUnlock}}));
    else
        problems.push_back("content/well.json: the well \"" + db.well.key +
                           "\" has no entry in content/shop.json");
    return problems;
}

json recipeButtonDef(const RecipeRecord& r, int index) {
    json button{{"type", "ItemMakeBtn"}, {"idsp", r.idsp}, {"levelUnlock", r.levelUnlock}};
    for (std::size_t i = 0; i < r.itemNedd.size(); ++i) {
        button["idVatphams" + std::to_string(i)] = r.itemNedd[i].idVatphams;
        button["soluong" + std::to_string(i)] = r.itemNedd[i].soluong;
    }
    // Index 0 lies at 80 and index 2 at 80 + 150 * 2 = 380.
    const float x = kRecipeFirstX + kRecipeSpacing * static_cast<float>(index);
    return {{"prefab", "factories_recipe"},
            {"name", "Recipe" + std::to_string(r.idsp)},
            {"components", json::array({{{"type", "RectTransform"}, {"anchoredPosition", {x, 0}}},
                                        button,
                                        {{"type", "DragItemMake"}, {"idsp", r.idsp}}})}};
}

float recipeListWidth(std::size_t count) {
    // The first button's offset is kept at both ends, so three buttons give 160 + 300 = 460. The
    // count is unsigned, so 0 must be caught before 1 is subtracted; an empty list is as wide as a
    // list of one.
    return 2 * kRecipeFirstX + kRecipeSpacing * static_cast<float>(count > 0 ? count - 1 : 0);
}

}  // namespace game
