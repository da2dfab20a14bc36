#pragma once
// The arithmetic of the animals and pets, apart from the engine: what a pet gives, which sound an
// animal makes. How long a production has left is the shared rule of game/core/ElapsedTime.h.
#include <string_view>

#include "game/core/ElapsedTime.h"

namespace game {

// Growth pills a pet gives per collection: 2, 3, 5, 7, 9, 15 for pets 0 to 5, otherwise 0.
int petReward(int idconvat);

// The sound effect of an animal kind (by its English name), or -1 for none.
int animalSound(std::string_view nameE);

}  // namespace game
