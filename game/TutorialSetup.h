#pragma once
// Plugs the tutorial into the subsystems that take part in it: their tutorial links call the
// step operations of Huongdan, and the tutorial's own links read their objects. Called after
// those subsystems have registered.
namespace platform {
class Engine;
}

namespace game {

void registerTutorial(platform::Engine& engine);

}  // namespace game
