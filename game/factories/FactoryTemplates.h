#pragma once
// The templates of the factory kinds and of the well, one per shop entry, named by the entry's
// key (content/shop.json), built from their content tables over the base templates
// factories_building and factories_well; and the recipe panels of the factory dialog.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {
class PrefabLibrary;
}

namespace game {

struct ContentDatabase;
struct RecipeRecord;

// Adds the templates to the library; returns the problems found (a missing base or shop entry).
std::vector<std::string> addFactoryTemplates(platform::PrefabLibrary& prefabs, const ContentDatabase& db);

// A recipe button of a panel's list, over factories_recipe, the `index`-th from the left, and the
// width of a list of `count` of them.
nlohmann::json recipeButtonDef(const RecipeRecord& recipe, int index);
float recipeListWidth(std::size_t count);

}  // namespace game
