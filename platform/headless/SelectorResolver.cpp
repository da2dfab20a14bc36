/*
 * Looks a selector up in the live scenes and works out the screen point to touch. Points need no
 * object: a screen point passes through and a world point goes through the main camera. Names are
 * found by path; the other kinds walk the active objects, filter them and take the one at the
 * index. Objects then share the last step, which uses the centre of their screen rectangle. No
 * result is kept between calls, so each answer reflects the scenes at that moment.
 */
#include "platform/headless/SelectorResolver.h"

#include <nlohmann/json.hpp>

#include "platform/headless/ComponentFields.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"
#include "platform/view/SceneRenderer.h"

namespace platform {

namespace {

// Lists a parent before its children. An inactive or destroyed object ends the walk for its whole
// subtree, so checking activeSelf is enough: the ancestors within the walk have already passed.
void walkActive(GameObject& o, std::vector<GameObject*>& out) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    out.push_back(&o);
    for (int i = 0; i < o.childCount(); ++i) walkActive(*o.child(i), out);
}

// All tests must hold. A field the component does not have counts as a mismatch, not as an error.
bool fieldsMatch(Component& c, const std::vector<std::pair<std::string, std::string>>& tests) {
    if (tests.empty()) return true;
    const nlohmann::json fields = componentFields(c);
    for (const auto& [name, wanted] : tests) {
        auto it = fields.find(name);
        if (it == fields.end() || !dumpedValueEquals(*it, wanted)) return false;
    }
    return true;
}

bool accepts(const Selector& s, GameObject& o) {
    switch (s.kind) {
        case Selector::Kind::Tag:
            return o.tag() == s.value;
        case Selector::Kind::Text: {
            auto* t = o.getComponent<Text>();
            return t && t->text == s.value;
        }
        case Selector::Kind::Button: {
            auto* b = o.getComponent<Button>();
            return b && b->handler == s.value;
        }
        case Selector::Kind::Type:
            // One component must pass all the tests by itself; two of the same class cannot share
            // them.
            for (const auto& c : o.components())
                if (!c->isDestroyed() && s.value == c->typeName() && fieldsMatch(*c, s.fields)) return true;
            return false;
        default:
            return false;
    }
}

const char* kindWord(Selector::Kind k) {
    switch (k) {
        case Selector::Kind::Tag:
            return "tag";
        case Selector::Kind::Type:
            return "type";
        case Selector::Kind::Text:
            return "text";
        case Selector::Kind::Button:
            return "button";
        default:
            return "object";
    }
}

}  // namespace

// The index counts across both scenes: with two matches in the current scene and one in the
// persistent scene, #2 is the persistent one. The parent test can only drop the roots the walks
// start from, since the others are reached as children.
std::vector<GameObject*> SelectorResolver::candidates(const Selector& selector) const {
    std::vector<GameObject*> all, out;
    if (Scene* scene = engine_.scene()) walkActive(scene->root(), all);
    walkActive(engine_.persistentScene().root(), all);
    for (GameObject* o : all)
        if (o->parent() && accepts(selector, *o)) out.push_back(o);
    return out;
}

SelectorMatch SelectorResolver::resolve(const Selector& selector) const {
    SelectorMatch m;
    Scene* scene = engine_.scene();
    switch (selector.kind) {
        case Selector::Kind::Screen:
            m.screen = selector.point;
            m.onScreen = true;
            return m;
        case Selector::Kind::World: {
            // Having no current scene ends in the same error as having no camera.
            Camera* camera = scene ? Camera::main(*scene) : nullptr;
            if (!camera) {
                m.error = "there is no camera to place the world point " + selector.written + " on screen";
                return m;
            }
            m.screen = camera->worldToScreen(selector.point);
            m.onScreen = true;
            return m;
        }
        case Selector::Kind::Name:
            m.object = scene ? scene->find(selector.value) : nullptr;
            if (!m.object) m.object = engine_.persistentScene().find(selector.value);
            if (!m.object) {
                m.error = "no object at \"" + selector.value + "\" in scene \"" +
                          (scene ? scene->name() : "") + "\"";
                return m;
            }
            break;
        default: {
            const auto found = candidates(selector);
            // The index starts at 0, so #2 fails with two matches. With none, even index 0 fails
            // here, which keeps the access below in range.
            if (selector.index >= static_cast<int>(found.size())) {
                m.error = found.empty() ? std::string("no active object matches ") + selector.written
                                        : std::to_string(found.size()) + " active object" +
                                              (found.size() == 1 ? "" : "s") + " match " +
                                              kindWord(selector.kind) + " \"" + selector.value +
                                              "\", so there is no #" + std::to_string(selector.index);
                return m;
            }
            m.object = found[static_cast<std::size_t>(selector.index)];
        }
    }
    const RectF r = SceneRenderer::screenRect(*m.object);
    // An all-zero rectangle means the object shows nowhere. That sets no error, so found() stays
    // true and callers must check onScreen as well. A rectangle at 100,40 sized 20 by 10 gives the
    // point 110,45.
    m.onScreen = r.w > 0 || r.h > 0 || r.x != 0 || r.y != 0;
    m.screen = {r.x + r.w / 2, r.y + r.h / 2};
    return m;
}

}  // namespace platform
