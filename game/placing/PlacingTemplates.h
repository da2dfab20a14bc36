#pragma once
// The templates of decorations, fences (with one template per variant) and road tiles, one per
// shop entry and named by its `obj` key, made from the base templates
// content/prefabs/placing_{trangtri,hangrao,hangrao_variant,road}.json with the entry's pictures.
// Returns one message per entry that cannot be made.
#include <string>
#include <vector>

namespace platform {
class PrefabLibrary;
}

namespace game {

struct ShopCatalog;

std::vector<std::string> addPlacingTemplates(platform::PrefabLibrary& prefabs, const ShopCatalog& shop);

// The name of variant `i` of fence `obj` in the template library.
std::string fenceVariantName(const std::string& obj, int i);

}  // namespace game
