#pragma once
namespace platform {
class Engine;
}

namespace game {

// The core's components (hub, profile, countdown, flights, effects, tutorial, scene flow), with
// their process-wide state back at its starting values.
void registerCore(platform::Engine& engine);

}  // namespace game
