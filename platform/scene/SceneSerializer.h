#pragma once
// Scene objects to and from JSON: scene layout files, templates (prefabs), copies and dumps.
//
// An object definition:
//   { "name": "Plot 0", "tag": "odat", "layer": "ground", "active": true,
//     "position": [x, y, z], "scale": [sx, sy], "rotation": degrees,
//     "prefab": "plot",              // start from content/prefabs/plot.json, then apply the rest
//     "components": [ { "type": "SpriteRenderer", "sprite": "map/plot_odat" } ],
//     "children": [ ... ] }
// A component entry whose type the prefab already has sets fields on that component.
// Object references are texts: "/Farm/House" from the scene root, "./Panel/Text" from the
// definition's prefab (or copy) root; "@" in front means child indices instead of names.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/scene/JsonFieldWriter.h"
#include "platform/scene/Scene.h"

namespace platform {

class SceneSerializer {
public:
    // Builds one object tree under `parent` (the root when null); woken unless the scene is loading.
    static GameObject* build(Scene& scene, const nlohmann::json& def, GameObject* parent,
                             const std::string& where, std::vector<std::string>& errors);
    // Fills a loading scene from a layout file's "objects" list; returns the errors.
    static std::vector<std::string> loadLayout(Scene& scene, const nlohmann::json& layout,
                                               const std::string& file);
    // Several layout files into one scene; "/" references may name objects of any of them.
    struct LayoutFile {
        const nlohmann::json* layout;  // kept by the caller until the call returns
        std::string file;
    };
    static std::vector<std::string> loadLayouts(Scene& scene, const std::vector<LayoutFile>& files);
    // Reads every *.json of a folder (sorted by name) and loads them as one scene.
    static std::vector<std::string> loadLayoutFolder(Scene& scene, const std::string& folder);

    static nlohmann::json write(const GameObject& object, JsonFieldWriter::RefStyle style,
                                const GameObject* base);
    static GameObject* clone(const GameObject& templ, Scene& scene, GameObject* parent,
                             const Vec3* worldPosition);

private:
    struct Pending {
        Component* component;
        const nlohmann::json* def;
        const GameObject* base;
        std::string where;
    };
    static GameObject* buildObject(Scene& scene, const nlohmann::json& def, GameObject* parent,
                                   const GameObject* base, const std::string& where,
                                   std::vector<std::string>& errors, std::vector<Pending>& pending,
                                   std::vector<std::shared_ptr<nlohmann::json>>& keep);
    static void resolve(Scene& scene, std::vector<Pending>& pending, std::vector<std::string>& errors);
};

}  // namespace platform
