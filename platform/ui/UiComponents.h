#pragma once
// Makes the interface components known to scene files by their type names.

namespace platform {

class ComponentRegistry;

void registerUiComponents(ComponentRegistry& registry);

}  // namespace platform
