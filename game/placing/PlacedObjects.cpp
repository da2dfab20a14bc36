/*
 * Holds the containers of placed objects for the play scene and builds, on demand, the templates
 * that objects are copied from. linkHub offers the containers to the game manager on awake and
 * again on start. Both template requests end in build, which composes an object under the hidden
 * holder and remembers it in built_ by name, so a later request for that name gets the same object
 * back.
 */
#include "game/placing/PlacedObjects.h"

#include <nlohmann/json.hpp>

#include "game/core/GameManagerControll.h"
#include "game/placing/MoveObj.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneSerializer.h"

namespace game {

namespace {

// A slot that already holds an object wins, so the second linkHub call leaves alone whatever the
// first one filled.
template <class T>
void fillIfEmpty(platform::Ref<T>& slot, const platform::Ref<T>& value) {
    if (!slot) slot = value;
}

// Counts colliders of every Collider2D type on the object itself; those on its children are not
// seen.
int rootColliders(const platform::GameObject& o) {
    int n = 0;
    for (const auto& c : o.components())
        if (dynamic_cast<const platform::Collider2D*>(c.get())) ++n;
    return n;
}

}  // namespace

void PlacedObjects::fields(platform::FieldVisitor& v) {
    v.object("tfTrangtri", tfTrangtri);
    v.object("tfNhamay", tfNhamay);
    v.object("tfChuong", tfChuong);
    v.object("tfHangrao", tfHangrao);
    v.object("templates", templates);
    v.object("imgmuiten", imgmuiten);
}

void PlacedObjects::awake() {
    instance = this;
    linkHub();
}

// The game manager may wake after this; by the first start it is there.
void PlacedObjects::start() { linkHub(); }

void PlacedObjects::onDestroy() {
    // Another PlacedObjects may have taken over the pointer before this one goes, and it must not
    // be cleared then.
    if (instance == this) instance = nullptr;
}

void PlacedObjects::linkHub() const {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    fillIfEmpty(gm->tfTrangtri, tfTrangtri);
    fillIfEmpty(gm->tfNhamay, tfNhamay);
    fillIfEmpty(gm->tfChuong, tfChuong);
    fillIfEmpty(gm->tfHangrao, tfHangrao);
}

platform::GameObject* PlacedObjects::templateFor(const ObjShop& entry, const std::string& kindTag,
                                                 int objectNumber) {
    // The `obj` key alone is the cache key. Two entries sharing it would both get the template
    // carrying the tag and number of the first one asked for.
    return build(entry.obj, entry.obj,
                 "shop entry " + std::to_string(objectNumber) + " of \"" + kindTag + "\"", kindTag,
                 objectNumber, true);
}

platform::GameObject* PlacedObjects::variantTemplate(const std::string& name) {
    return build(name, name, "fence variant", "", 0, false);
}

platform::GameObject* PlacedObjects::build(const std::string& name, const std::string& prefab,
                                           const std::string& where, const std::string& kindTag,
                                           int objectNumber, bool placeable) {
    // A remembered name whose Ref is empty falls through and is built again.
    if (auto it = built_.find(name); it != built_.end() && it->second) return it->second.get();
    if (!engine().prefabs().find(prefab)) {
        engine().log("placing: " + where + ": no template named \"" + prefab + "\" is loaded");
        return nullptr;
    }
    nlohmann::json def{{"prefab", prefab}};
    if (placeable)
        def["components"] = nlohmann::json::array(
            {{{"type", "MoveObj"}},
             {{"type", "ObjIdMapPosInstance"}, {"objtag", kindTag}, {"id", objectNumber}},
             {{"type", "SetOder"}}});
    std::vector<std::string> errors;
    platform::GameObject* o = platform::SceneSerializer::build(scene(), def, templates.get(), where, errors);
    // Errors do not mean failure: they are logged even when an object was made, and only a null
    // result ends the build.
    for (const std::string& e : errors) engine().log("placing: " + e);
    if (!o) return nullptr;
    if (placeable) {
        if (auto* move = o->getComponent<MoveObj>()) move->imgmuiten = imgmuiten;
        // A template with one root collider counts 1, so the circle is added after it and becomes
        // the second; a template with two keeps its own.
        if (rootColliders(*o) < 2) o->addComponent<platform::CircleCollider2D>()->radius = kFootprintRadius;
    }
    built_[name] = o;
    return o;
}

}  // namespace game
