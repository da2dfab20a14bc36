/*
 * Climbs from the object to the top of its tree, so one blocking group overrides every
 * interactable group below or above it.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace platform {

bool CanvasGroup::interactableAt(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->isDestroyed())
                if (!g->interactable) return false;
    return true;
}

}  // namespace platform
