/*
 * Walks the object trees of the current scene and of the persistent scene and builds nested JSON
 * from them. dumpScene lists the children of each root, and dumpObject then recurses depth first
 * through their own children. Destroyed objects and components are left out, while inactive
 * objects stay in, marked by their flag.
 */
#include "platform/headless/SceneDump.h"

#include "platform/headless/ComponentFields.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/view/SceneRenderer.h"
#include "platform/view/SpriteRenderer.h"

namespace platform {

using nlohmann::json;

json dumpObject(const GameObject& object) {
    json o = json::object();
    o["name"] = object.name();
    o["tag"] = object.tag();
    o["active"] = object.activeSelf();
    const Vec3 p = object.position();
    o["position"] = {p.x, p.y, p.z};
    const RectF r = SceneRenderer::screenRect(object);
    // Null stands only for a rectangle of four zeros; one of zero size at 10, 20 is still written.
    if (r.w > 0 || r.h > 0 || r.x != 0 || r.y != 0)
        o["screenRect"] = {r.x, r.y, r.w, r.h};
    else
        o["screenRect"] = nullptr;
    if (const auto* t = object.getComponent<Text>()) o["text"] = t->text;
    // A SpriteRenderer wins over an Image and writes its sprite even when empty, while an Image
    // without one adds no key.
    if (const auto* s = object.getComponent<SpriteRenderer>())
        o["sprite"] = s->sprite;
    else if (const auto* i = object.getComponent<Image>(); i && !i->sprite.empty())
        o["sprite"] = i->sprite;
    // Starting from json::array() makes an object without components dump as [] instead of null.
    json components = json::array();
    for (const auto& c : object.components()) {
        if (c->isDestroyed()) continue;
        components.push_back({{"type", c->typeName()}, {"fields", componentFields(*c)}});
    }
    o["components"] = std::move(components);
    json children = json::array();
    for (int i = 0; i < object.childCount(); ++i)
        if (!object.child(i)->isDestroyed()) children.push_back(dumpObject(*object.child(i)));
    o["children"] = std::move(children);
    return o;
}

namespace {

json dumpChildren(const GameObject& root) {
    json list = json::array();
    for (int i = 0; i < root.childCount(); ++i)
        if (!root.child(i)->isDestroyed()) list.push_back(dumpObject(*root.child(i)));
    return list;
}

}  // namespace

json dumpScene(Engine& engine) {
    json out = json::object();
    Scene* scene = engine.scene();
    out["scene"] = scene ? json(scene->name()) : json(nullptr);
    out["objects"] = scene ? dumpChildren(scene->root()) : json::array();
    out["persistent"] = dumpChildren(engine.persistentScene().root());
    return out;
}

}  // namespace platform
