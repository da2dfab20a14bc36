#pragma once
// Makes the world view's components known to scene files by their type names.

namespace platform {

class ComponentRegistry;

void registerViewComponents(ComponentRegistry& registry);

}  // namespace platform
