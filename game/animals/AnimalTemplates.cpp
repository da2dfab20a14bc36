/*
 * Builds one prefab definition per pen and per pet by copying a base template and filling in
 * content data. `addAnimalTemplates` checks the bases first, then joins each pen or pet record to
 * its shop entry by key. `penDef` adds the pen's animals as children and links them to the
 * controller, while `petDef` only sets a picture and two values. A record without a shop entry
 * becomes a message and the rest are still built.
 */
#include "game/animals/AnimalTemplates.h"

#include <nlohmann/json.hpp>

#include "game/state/ContentDatabase.h"
#include "platform/scene/PrefabLibrary.h"

namespace game {

namespace {

using nlohmann::json;

constexpr const char* kPenBase = "animals_pen";
constexpr const char* kAnimalBase = "animals_animal";
constexpr const char* kPetBase = "animals_pet";

// A linear search by key; null tells the caller that the pet is not sold, which it reports.
const ObjShop* petEntry(const std::vector<ObjShop>& list, const std::string& key) {
    for (const ObjShop& e : list)
        if (e.obj == key) return &e;
    return nullptr;
}

// Finds the component of this type or appends an empty one, so a base template may leave it out.
// The reference points into the `components` array: a later call that appends can invalidate it,
// so finish with one component before asking for the next.
json& componentOf(json& def, const char* type) {
    for (json& c : def["components"])
        if (c.value("type", "") == type) return c;
    def["components"].push_back({{"type", type}});
    return def["components"].back();
}

// An id without an item gives an empty picture name instead of a failed lookup.
std::string icon(const ContentDatabase& db, int id) {
    return db.items.has(id) ? db.items.at(id).iconMake : std::string();
}

// The definition refers to the animal base by name and overrides only what differs. Its name, such
// as "Convat0", must match the path that `penDef` writes into the controller's `convat` list.
json animalDef(const ContentDatabase& db, const AnimalRecord& a, size_t index, const json& spot) {
    return {{"prefab", kAnimalBase},
            {"name", "Convat" + std::to_string(index)},
            {"position", spot},
            {"components", json::array({{{"type", "SpriteRenderer"}, {"sprite", a.standSprite}},
                                        {{"type", "SkeletonAnimation"},
                                         {"sprites", json::array({a.standSprite, a.eatSprite})},
                                         {"animationName", "stand"}},
                                        {{"type", "MouseDownConvat"},
                                         {"nameV", a.nameV},
                                         {"nameE", a.nameE},
                                         {"idConvat", a.idConvat},
                                         {"timept", a.timept},
                                         {"kcpt", a.kcpt},
                                         {"thucan", icon(db, a.idthucan)},
                                         {"idthucan", a.idthucan},
                                         {"sanpham", icon(db, a.idSP)},
                                         {"idSP", a.idSP}}})}};
}

json penDef(const json& base, const ContentDatabase& db, const PenRecord& pen, const ObjShop& shop) {
    // Works on a copy, as the same base serves every pen.
    json def = base;
    // The spots are copied out before the key is erased; they only guide the building and are not
    // left in the finished template.
    const json spots = def.value("animalSpots", json::array());
    def.erase("animalSpots");
    def.erase("about");
    def["name"] = pen.name;
    // The picture goes to the first component of the first child, so the base must keep its sprite
    // renderer there.
    def["children"][0]["components"][0]["sprite"] = shop.sprite;
    json refs = json::array();
    // Stops at the shorter list: four animals with three spots give Convat0 to Convat2, and the
    // fourth is left out.
    for (size_t i = 0; i < pen.convat.size() && i < spots.size(); ++i) {
        def["children"].push_back(animalDef(db, pen.convat[i], i, spots[i]));
        refs.push_back("./Convat" + std::to_string(i));
    }
    // Fetched after the children are in place and used until the end without another `componentOf`
    // call, so the reference stays valid.
    json& pc = componentOf(def, "ChuongController");
    pc["idtuita"] = pen.idtuita;
    pc["levelUnlock"] = shop.levelUnlock;
    pc["nameChuong"] = pen.name;
    pc["convat"] = refs;
    return def;
}

json petDef(const json& base, const PetRecord& pet, const ObjShop& shop) {
    json def = base;
    def.erase("about");
    def["name"] = pet.key;
    componentOf(def, "SpriteRenderer")["sprite"] = shop.sprite;
    json& pc = componentOf(def, "PetsControll");
    pc["idconvat"] = pet.idconvat;
    pc["timept"] = pet.timept;
    return def;
}

}  // namespace

std::vector<std::string> addAnimalTemplates(platform::PrefabLibrary& prefabs, const ContentDatabase& db) {
    std::vector<std::string> problems;
    const json* penBase = prefabs.find(kPenBase);
    const json* petBase = prefabs.find(kPetBase);
    // The animal base is only named inside the pen definitions, so its absence has to be caught
    // here. Nothing is added unless all three bases exist.
    if (!penBase || !petBase || !prefabs.find(kAnimalBase)) {
        problems.push_back(std::string("content/prefabs: the templates ") + kPenBase + ", " + kAnimalBase +
                           " and " + kPetBase + " are needed for the pens and pets");
        return problems;
    }
    for (const PenRecord& pen : db.pens) {
        const ObjShop* shop = db.building(pen.key);
        if (!shop) {
            problems.push_back("content/pens.json: pen \"" + pen.key +
                               "\" has no entry in content/shop.json objNha");
            continue;
        }
        // The template is filed under the shop key, while the object inside carries the pen's own
        // name.
        prefabs.add(pen.key, penDef(*penBase, db, pen, *shop));
    }
    for (const PetRecord& pet : db.pets) {
        const ObjShop* shop = petEntry(db.shop.objPes, pet.key);
        if (!shop) {
            problems.push_back("content/pets.json: pet \"" + pet.key +
                               "\" has no entry in content/shop.json objPes");
            continue;
        }
        prefabs.add(pet.key, petDef(*petBase, pet, *shop));
    }
    return problems;
}

}  // namespace game
