/*
 * Turns JSON definitions into scene objects and objects back into JSON. Building takes two passes:
 * buildObject creates the tree, reads plain values and queues a Pending entry per component, then
 * resolve reads the object references, which may name objects created later. The scene is kept
 * loading across both passes, so awake and onEnable first run when the references have been read.
 * Pending holds raw pointers into the definitions, so these must live until resolve returns;
 * `keep` owns the merged ones. Errors are collected as texts and the rest of the definition is
 * still built.
 */
#include "platform/scene/SceneSerializer.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/data/JsonFile.h"
#include "platform/scene/Engine.h"
#include "platform/scene/JsonFieldReader.h"

namespace platform {

using nlohmann::json;

namespace {

// A text entry of a definition, or `fallback` when it is absent or not a text (the caller reports).
std::string textOr(const json& def, const char* key, const std::string& fallback) {
    const auto it = def.is_object() ? def.find(key) : def.end();
    return it != def.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The prefab's definition with the instance's settings laid over it.
json mergePrefab(const json& prefab, const json& instance) {
    // Starts from the template, so a setting the instance leaves out keeps the template's value.
    // If the template itself names a "prefab", that key survives the merge and buildObject expands
    // it in turn.
    json merged = prefab;
    for (auto it = instance.begin(); it != instance.end(); ++it) {
        const std::string& key = it.key();
        if (key == "prefab") continue;
        if (key == "components" && it->is_array()) {
            json& comps = merged["components"];
            if (!comps.is_array()) comps = json::array();
            for (const auto& c : *it) {
                bool found = false;
                // Components are matched by type, and only the first of that type is patched.
                // merge_patch sets the fields given, leaves the others and removes a field given
                // as null: {"type": "SpriteRenderer", "sprite": "b"} changes the sprite alone.
                for (auto& existing : comps)
                    if (textOr(existing, "type", "") == textOr(c, "type", "")) {
                        existing.merge_patch(c);
                        found = true;
                        break;
                    }
                if (!found) comps.push_back(c);
            }
        } else if (key == "children" && it->is_array()) {
            json& ch = merged["children"];
            if (!ch.is_array()) ch = json::array();
            // Children are appended, not matched by name, so an instance can add children to a
            // template but not alter its existing ones.
            for (const auto& c : *it) ch.push_back(c);
        } else {
            // Other keys are replaced whole. A "components" or "children" that is not a list also
            // lands here, and buildObject then reports it.
            merged[key] = *it;
        }
    }
    return merged;
}

// `out` needs room for maxN floats. Entries the array does not reach keep the caller's defaults,
// so [3, 4] as a position leaves z at 0 and as a scale leaves it at 1. After a failure `out` may
// be partly written, and callers ignore it.
bool readFloats(const json& j, float* out, std::size_t minN, std::size_t maxN) {
    if (!j.is_array() || j.size() < minN || j.size() > maxN) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// The root has no parent and is left out of the path: House under the top object Farm gives
// "/Farm/House", and the root itself gives "/".
std::string objectPath(const GameObject& o) {
    std::string p;
    for (const GameObject* g = &o; g && g->parent(); g = g->parent()) p = "/" + g->name() + p;
    return p.empty() ? "/" : p;
}

}  // namespace

// Builds one object and its subtree, adding to `errors`, `pending` and `keep` as it goes. Null
// means no object was made, because the definition is not an object or its template is unknown; a
// bad single setting is reported and the object still comes out. `base` is the object that "./"
// references start from, null at the top of a definition.
GameObject* SceneSerializer::buildObject(Scene& scene, const json& def, GameObject* parent,
                                         const GameObject* base, const std::string& where,
                                         std::vector<std::string>& errors, std::vector<Pending>& pending,
                                         std::vector<std::shared_ptr<json>>& keep) {
    if (!def.is_object()) {
        errors.push_back(where + ": an object definition must be a JSON object");
        return nullptr;
    }
    if (def.contains("prefab")) {
        const json& p = def["prefab"];
        const json* prefab = p.is_string() ? scene.engine().prefabs().find(p.get<std::string>()) : nullptr;
        if (!prefab) {
            errors.push_back(where + ": no template named " + p.dump());
            return nullptr;
        }
        // Allocated on its own so its address holds: when `keep` grows, only the shared pointers
        // move, not the JSON that Pending points into.
        auto merged = std::make_shared<json>(mergePrefab(*prefab, def));
        keep.push_back(merged);
        // A template's own "./" references start at the template's root.
        return buildObject(scene, *merged, parent, nullptr, where, errors, pending, keep);
    }

    GameObject* obj = scene.createObject(textOr(def, "name", "GameObject"), parent);
    // The top object of a definition is its own base, and its descendants inherit it.
    const GameObject* myBase = base ? base : obj;
    const std::string here = where + ": " + objectPath(*obj);
    if (auto it = def.find("name"); it != def.end() && !it->is_string())
        errors.push_back(here + ": \"name\" must be a text");
    if (auto it = def.find("tag"); it != def.end()) {
        if (it->is_string())
            obj->setTag(it->get<std::string>());
        else
            errors.push_back(here + ": \"tag\" must be a text");
    }
    if (auto it = def.find("layer"); it != def.end()) {
        if (it->is_string())
            obj->setLayer(scene.engine().layer(it->get<std::string>()));
        else
            errors.push_back(here + ": \"layer\" must be a layer name");
    }
    if (auto it = def.find("active"); it != def.end()) {
        // The scene is loading here, so objectBecameActive returns at once and no callback runs
        // yet.
        if (it->is_boolean())
            obj->setActive(it->get<bool>());
        else
            errors.push_back(here + ": \"active\" must be true or false");
    }
    if (auto it = def.find("position"); it != def.end()) {
        float f[3] = {0, 0, 0};
        if (readFloats(*it, f, 2, 3))
            obj->setLocalPosition({f[0], f[1], f[2]});
        else
            errors.push_back(here + ": \"position\" must be [x, y] or [x, y, z]");
    }
    if (auto it = def.find("scale"); it != def.end()) {
        float f[3] = {1, 1, 1};
        // A single number scales x and y and leaves z at 1.
        if (it->is_number())
            obj->setLocalScale({it->get<float>(), it->get<float>(), 1});
        else if (readFloats(*it, f, 2, 3))
            obj->setLocalScale({f[0], f[1], f[2]});
        else
            errors.push_back(here + ": \"scale\" must be a number, [sx, sy] or [sx, sy, sz]");
    }
    if (auto it = def.find("rotation"); it != def.end()) {
        if (it->is_number())
            obj->setLocalRotation(it->get<float>());
        else
            errors.push_back(here + ": \"rotation\" must be a number of degrees");
    }
    if (auto it = def.find("components"); it != def.end()) {
        if (!it->is_array())
            errors.push_back(here + ": \"components\" must be a list");
        else
            for (const auto& c : *it) {
                const std::string type = textOr(c, "type", "");
                auto comp = scene.engine().components().create(type);
                if (!comp) {
                    errors.push_back(here + ": unknown component type \"" + type + "\"");
                    continue;
                }
                Component* raw = obj->addComponent(std::move(comp));
                // Written straight to the field: waking waits for finishLoading, which reads
                // enabled_ to decide on onEnable.
                if (auto en = c.find("enabled"); en != c.end() && en->is_boolean())
                    raw->enabled_ = en->get<bool>();
                const std::string cwhere = here + ": " + type;
                JsonFieldReader values(c, JsonFieldReader::Pass::Values, scene, myBase, cwhere, errors);
                raw->fields(values);
                // Stores the address of the entry inside `def`, not a copy, so `def` has to
                // outlive the call to resolve.
                pending.push_back({raw, &c, myBase, cwhere});
            }
    }
    if (auto it = def.find("children"); it != def.end()) {
        if (!it->is_array())
            errors.push_back(here + ": \"children\" must be a list");
        else
            for (const auto& ch : *it) buildObject(scene, ch, obj, myBase, where, errors, pending, keep);
    }
    return obj;
}

void SceneSerializer::resolve(Scene& scene, std::vector<Pending>& pending, std::vector<std::string>& errors) {
    // Calls the same fields() as the first pass; the reader's pass decides that only references
    // are filled in now.
    for (auto& p : pending) {
        JsonFieldReader refs(*p.def, JsonFieldReader::Pass::References, scene, p.base, p.where, errors);
        p.component->fields(refs);
    }
}

GameObject* SceneSerializer::build(Scene& scene, const json& def, GameObject* parent,
                                   const std::string& where, std::vector<std::string>& errors) {
    // A build inside a larger load must not end that load, so only the call that found the scene
    // not loading finishes it.
    const bool wasLoading = scene.loading();
    scene.beginLoading();
    std::vector<Pending> pending;
    std::vector<std::shared_ptr<json>> keep;
    GameObject* obj = buildObject(scene, def, parent, nullptr, where, errors, pending, keep);
    resolve(scene, pending, errors);
    // Runs even when no object was made, since the loading flag has to be cleared; waking then
    // starts from the root, where components already awake are not woken again.
    if (!wasLoading) scene.finishLoading(obj ? obj : &scene.root());
    return obj;
}

std::vector<std::string> SceneSerializer::loadLayout(Scene& scene, const json& layout,
                                                     const std::string& file) {
    return loadLayouts(scene, {LayoutFile{&layout, file}});
}

std::vector<std::string> SceneSerializer::loadLayouts(Scene& scene, const std::vector<LayoutFile>& files) {
    std::vector<std::string> errors;
    const bool wasLoading = scene.loading();
    scene.beginLoading();
    std::vector<Pending> pending;
    std::vector<std::shared_ptr<json>> keep;
    for (const auto& f : files) {
        const json& layout = *f.layout;
        if (!layout.is_object() || !layout.contains("objects") || !layout["objects"].is_array()) {
            errors.push_back(f.file + ": a scene layout needs an \"objects\" list");
            // A malformed file is reported and skipped, and the other files still load.
            continue;
        }
        for (const auto& def : layout["objects"])
            buildObject(scene, def, nullptr, nullptr, f.file, errors, pending, keep);
    }
    // References are resolved once every file's objects exist.
    resolve(scene, pending, errors);
    if (!wasLoading) scene.finishLoading();
    return errors;
}

std::vector<std::string> SceneSerializer::loadLayoutFolder(Scene& scene, const std::string& folder) {
    std::vector<std::string> errors;
    std::vector<std::string> paths;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().extension() == ".json") paths.push_back(e.path().string());
    if (ec) errors.push_back(folder + ": cannot be read (" + ec.message() + ")");
    // Directory order is unspecified, so sorting fixes the order in which top objects are created.
    std::sort(paths.begin(), paths.end());
    std::vector<json> docs;
    // `files` keeps pointers to elements of `docs`. At most one document is added per path, so
    // this reserve rules out a reallocation that would leave them dangling.
    docs.reserve(paths.size());
    std::vector<LayoutFile> files;
    for (const auto& p : paths) {
        std::string error;
        if (std::optional<json> doc = readJsonFile(p, error)) {
            docs.push_back(std::move(*doc));
            files.push_back({&docs.back(), p});
        } else {
            errors.push_back(std::move(error));
        }
    }
    auto more = loadLayouts(scene, files);
    errors.insert(errors.end(), more.begin(), more.end());
    return errors;
}

// Recursively writes the subtree in the form buildObject reads. Settings at their default, such as
// layer 0 or scale 1, are left out, while name, active and position are written regardless. `base`
// stays the same down the recursion, so references are written relative to one object.
json SceneSerializer::write(const GameObject& object, JsonFieldWriter::RefStyle style,
                            const GameObject* base) {
    json out;
    out["name"] = object.name();
    if (object.tag() != "Untagged") out["tag"] = object.tag();
    if (object.layer() != 0) out["layer"] = object.scene().engine().layerName(object.layer());
    out["active"] = object.activeSelf();
    const Vec3 p = object.localPosition();
    out["position"] = {p.x, p.y, p.z};
    const Vec3 s = object.localScale();
    if (!(s == Vec3{1, 1, 1})) out["scale"] = {s.x, s.y, s.z};
    if (object.localRotation() != 0) out["rotation"] = object.localRotation();
    json comps = json::array();
    for (const auto& c : object.components()) {
        // Destroyed components can still be listed on the object and must not come back in a copy.
        if (c->isDestroyed()) continue;
        json cj;
        cj["type"] = c->typeName();
        if (!c->enabled()) cj["enabled"] = false;
        JsonFieldWriter w(cj, style, base);
        c->fields(w);
        comps.push_back(std::move(cj));
    }
    if (!comps.empty()) out["components"] = std::move(comps);
    json children = json::array();
    for (int i = 0; i < object.childCount(); ++i) children.push_back(write(*object.child(i), style, base));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

GameObject* SceneSerializer::clone(const GameObject& templ, Scene& scene, GameObject* parent,
                                   const Vec3* worldPosition) {
    // Writing the template is most of a copy's cost; copies of it within the same frame reuse it.
    auto cached = scene.cachedTemplate(&templ);
    if (!cached) {
        // Index style names referenced objects by child indices, which stay unambiguous when
        // siblings share a name.
        cached = std::make_shared<const json>(write(templ, JsonFieldWriter::RefStyle::Index, &templ));
        scene.cacheTemplate(&templ, cached);
    }
    // `cached` shares ownership, so the JSON that Pending points into lives on until resolve,
    // whatever happens to the scene's cache.
    const json& def = *cached;
    std::vector<std::string> errors;
    const bool wasLoading = scene.loading();
    scene.beginLoading();
    std::vector<Pending> pending;
    std::vector<std::shared_ptr<json>> keep;
    // A null base makes the copy's top object the base, so "./" references lead into the copy and
    // not back to the template.
    GameObject* obj =
        buildObject(scene, def, parent, nullptr, "copy of " + templ.name(), errors, pending, keep);
    if (obj) {
        obj->setName(templ.name() + "(Clone)");
        // A world position depends on the parent, so it is set after attaching, and before
        // finishLoading so that awake already sees it.
        if (worldPosition) obj->setPosition(*worldPosition);
    }
    resolve(scene, pending, errors);
    // There is no error list to return to the caller, so the problems go to the engine's log.
    for (const auto& e : errors) scene.engine().log("clone: " + e);
    if (!wasLoading) scene.finishLoading(obj ? obj : &scene.root());
    return obj;
}

}  // namespace platform
