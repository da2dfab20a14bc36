#pragma once
namespace platform {
class Engine;
}

namespace game {

// The rewards' components (the level-up dialog, achievements, the daily reward, the balloon) and
// the hub's links to the achievement list, the daily check and the balloon cycle.
void registerRewards(platform::Engine& engine);

}  // namespace game
