#pragma once
namespace platform {
class Engine;
}

namespace game {

// The crop fields' components (plots, locked plots, the seed bar, dragged seeds and tools), with
// their process-wide state back at its starting values, and the start-up link that rebuilds the
// bought plots.
void registerCrops(platform::Engine& engine);

}  // namespace game
