#pragma once
// The running game's objects as JSON, for `dump-scene` and for tests:
//   { "scene": "GamePlay", "objects": [ OBJECT... ], "persistent": [ OBJECT... ] }
// where OBJECT is
//   { "name", "tag", "active" (its own flag), "position" [x, y, z] (world),
//     "screenRect" [x, y, w, h] or null when it shows nowhere,
//     "text" and "sprite" when it has them,
//     "components": [ { "type": class name, "fields": { ... } } ], "children": [ OBJECT... ] }
#include <nlohmann/json.hpp>

namespace platform {

class Engine;
class GameObject;

nlohmann::json dumpObject(const GameObject& object);
nlohmann::json dumpScene(Engine& engine);

}  // namespace platform
