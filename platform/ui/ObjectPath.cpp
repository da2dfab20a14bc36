/*
 * Builds the path from the object upwards; the topmost object is left out, and alone it gives "/".
 */
#include "platform/ui/ObjectPath.h"

#include "platform/scene/GameObject.h"

namespace platform {

std::string objectPath(const GameObject& object) {
    std::string path;
    for (const GameObject* o = &object; o && o->parent(); o = o->parent()) path = "/" + o->name() + path;
    return path.empty() ? "/" : path;
}

}  // namespace platform
