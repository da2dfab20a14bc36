/*
 * The helpers here accept a null object and then return null or do nothing, so lookups can be
 * chained without a check at each step.
 */
#include "game/crops/SceneParts.h"

#include "platform/scene/GameObject.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

platform::GameObject* childAt(const platform::GameObject* o, int i) {
    if (!o || i < 0 || i >= o->childCount()) return nullptr;
    return o->child(i);
}

void setActive(platform::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void scaleBy(platform::GameObject* o, float f) {
    if (!o) return;
    const platform::Vec3 s = o->localScale();
    // z is kept: {2, 4, 1} scaled by 0.5 becomes {1, 2, 1}.
    o->setLocalScale({s.x * f, s.y * f, s.z});
}

platform::SpriteRenderer* iconOf(platform::GameObject* holder) {
    if (!holder) return nullptr;
    if (auto* s = holder->getComponent<platform::SpriteRenderer>()) return s;
    return holder->getComponentInChildren<platform::SpriteRenderer>(true);
}

void setIcon(platform::GameObject* holder, const std::string& sprite) {
    // A holder without any renderer is left unchanged.
    if (platform::SpriteRenderer* s = iconOf(holder)) s->sprite = sprite;
}

}  // namespace game
