#pragma once
namespace platform {
class Engine;
}

namespace game {

// The warehouse and order board components, and the hub's links to the order board (the first
// run's orders, the delayed ready-mark check, the refresh before the board opens, the delivery
// effect a level-up removes).
void registerTrade(platform::Engine& engine);

}  // namespace game
