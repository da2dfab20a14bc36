/*
 * Climbs from the collider's object through its parents and returns the first CarriedItem it
 * meets, or null past the top.
 */
#include "game/core/CarriedItem.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace game {

CarriedItem* carriedItemOf(platform::Collider2D& collider) {
    for (platform::GameObject* o = &collider.gameObject(); o; o = o->parent())
        if (auto* item = o->getComponent<CarriedItem>()) return item;
    return nullptr;
}

}  // namespace game
