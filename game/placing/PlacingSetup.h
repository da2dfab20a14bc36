#pragma once

namespace platform {
class Engine;
}

namespace game {

// Placement on the grid: the placement components, the templates of decorations, fences and
// roads, and the hub's links that restore the saved cells and start a shop purchase.
void registerPlacing(platform::Engine& engine);

}  // namespace game
