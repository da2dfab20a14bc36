#pragma once
namespace platform {
class Engine;
}

namespace game {

// Registers the factories' and the well's components and templates with the engine.
void registerFactories(platform::Engine& engine);

}  // namespace game
