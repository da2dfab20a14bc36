/*
 * Ties the camera and sprite classes to the type names by which scene files ask for them.
 */
#include "platform/view/ViewComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

namespace platform {

void registerViewComponents(ComponentRegistry& registry) {
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
}

}  // namespace platform
