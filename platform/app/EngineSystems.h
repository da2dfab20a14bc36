#pragma once
// The engine systems every scene gets (input routing, physics, tweens) and the engine components
// scene files can name.
namespace platform {

class Engine;
void installEngineSystems(Engine& engine);

}  // namespace platform
