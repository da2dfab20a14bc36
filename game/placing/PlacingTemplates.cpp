/*
 * Turns shop entries into templates by copying a base template as JSON, renaming it and swapping
 * in the entry's sprite. Decorations need one copy and road tiles a copy with a changed child,
 * while each fence gets one template per variant plus a main template that lists them. Problems
 * are gathered as messages and the remaining entries are still handled where their base templates
 * exist.
 */
#include "game/placing/PlacingTemplates.h"

#include <nlohmann/json.hpp>

#include "game/state/ShopCatalog.h"
#include "platform/scene/PrefabLibrary.h"

namespace game {

namespace {

using nlohmann::json;

// The base's picture child "Sprite" shows `sprite`.
json withSprite(const json& base, const std::string& name, const std::string& sprite) {
    // Works on a copy, since the same base is used again for the next entry.
    json def = base;
    def["name"] = name;
    for (json& child : def["children"])
        if (child.value("name", "") == "Sprite")
            for (json& c : child["components"])
                if (c.value("type", "") == "SpriteRenderer") c["sprite"] = sprite;
    return def;
}

}  // namespace

std::string fenceVariantName(const std::string& obj, int i) { return obj + "_" + std::to_string(i); }

std::vector<std::string> addPlacingTemplates(platform::PrefabLibrary& prefabs, const ShopCatalog& shop) {
    std::vector<std::string> errors;
    auto base = [&](const char* name) -> const json* {
        const json* b = prefabs.find(name);
        // A missing base gives one message for the kind, not one for each of its entries.
        if (!b)
            errors.push_back(std::string("content/prefabs/") + name + ".json: the base template is missing");
        return b;
    };
    if (const json* b = base("placing_trangtri"))
        for (const ObjShop& e : shop.objTrangtri) prefabs.add(e.obj, withSprite(*b, e.obj, e.sprite));
    if (const json* b = base("placing_road"))
        for (const ObjShop& e : shop.objRoad) {
            json def = *b;
            def["name"] = e.obj;
            // A road tile's picture sits a level deeper: child 0 is the variant and "Sprite" lies
            // under that. withSprite is therefore run on the child, not on the tile.
            def["children"][0] = withSprite(def["children"][0], "Variant", e.sprite);
            prefabs.add(e.obj, def);
        }
    const json* fence = base("placing_hangrao");
    const json* variant = base("placing_hangrao_variant");
    // A fence needs both bases, so without either none is made. Decorations and roads were already
    // added above.
    if (!fence || !variant) return errors;
    for (const ObjShop& e : shop.objWall) {
        if (e.variantSprites.empty()) {
            errors.push_back("content/shop.json: objWall \"" + e.obj +
                             "\": field \"variantSprites\" is empty");
            // Variant 0 is read below without another check, so an entry with no sprites must stop
            // here.
            continue;
        }
        // The order of this list is the variant index: a fence "w" with three sprites gives "w_0",
        // "w_1" and "w_2".
        json names = json::array();
        for (std::size_t i = 0; i < e.variantSprites.size(); ++i) {
            const std::string name = fenceVariantName(e.obj, static_cast<int>(i));
            prefabs.add(name, withSprite(*variant, name, e.variantSprites[i]));
            names.push_back(name);
        }
        json def = *fence;
        def["name"] = e.obj;
        // Replaces all children of the base, so a new fence starts with variant 0 as its only
        // child, under the same name as that variant's own template.
        def["children"] =
            json::array({withSprite(*variant, fenceVariantName(e.obj, 0), e.variantSprites[0])});
        def["components"].push_back({{"type", "MouseDownHangrao"}, {"objHangrao", names}});
        prefabs.add(e.obj, def);
    }
    return errors;
}

}  // namespace game
