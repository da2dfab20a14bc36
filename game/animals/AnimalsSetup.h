#pragma once
namespace platform {
class Engine;
}

namespace game {

// The pens, animals and pets: their components, one template per shop entry, and the links the
// core and the crop fields call (the shown pet, the feed bag, the product picture).
void registerAnimals(platform::Engine& engine);

}  // namespace game
