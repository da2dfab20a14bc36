#pragma once
// Who takes a pointer event: the nearest object at or above the one hit that has an active,
// enabled component of the handler kind; and handing the event to every such component of it.
#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene/GameObject.h"

namespace platform {

template <class... Handlers>
bool takesAny(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && (... || (dynamic_cast<Handlers*>(c.get()) != nullptr))) return true;
    return false;
}

template <class... Handlers>
GameObject* nearestTaking(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (takesAny<Handlers...>(*o)) return o;
    return nullptr;
}

// Calls fn(handler) on each of the object's components implementing Handler, holding the object
// and its components alive meanwhile (a handler may destroy them at once, or add components).
// Drags deliver every frame, so the usual handful of components is held without allocating.
template <class Handler, class Fn>
void deliverTo(GameObject* target, Fn&& fn) {
    if (!target || !takesAny<Handler>(*target)) return;
    const std::shared_ptr<GameObject> keep = target->selfShared();
    const auto& now = target->components();
    std::array<std::shared_ptr<Component>, 8> few;
    std::vector<std::shared_ptr<Component>> many;
    std::span<const std::shared_ptr<Component>> held;
    if (now.size() <= few.size()) {
        std::copy(now.begin(), now.end(), few.begin());
        held = {few.data(), now.size()};
    } else {
        many = now;
        held = many;
    }
    for (const auto& c : held)
        if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->isActiveAndEnabled()) fn(*h);
}

}  // namespace platform
