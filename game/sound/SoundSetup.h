#pragma once
namespace platform {
class Engine;
}

namespace game {

// The sound controller's component, with no controller left from an earlier start.
void registerSound(platform::Engine& engine);

}  // namespace game
