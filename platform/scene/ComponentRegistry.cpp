/*
 * Builds a component from its registered name, giving null when no factory has that name.
 */
#include "platform/scene/ComponentRegistry.h"

namespace platform {

std::shared_ptr<Component> ComponentRegistry::create(const std::string& typeName) const {
    auto it = factories_.find(typeName);
    if (it == factories_.end()) return nullptr;
    return it->second();
}

}  // namespace platform
