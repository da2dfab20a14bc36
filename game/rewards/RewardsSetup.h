#pragma once
namespace platform {
class Engine;
}

namespace game {

// The rewards' components: the level-up dialog.
void registerRewards(platform::Engine& engine);

}  // namespace game
