#pragma once
// The arithmetic of the animals and pets, apart from the engine: how long a production has left,
// what a pet gives, which sound an animal makes.
#include <string_view>

namespace game {

// Seconds left of a production of `duration` seconds started at game clock `start`, at `now`:
// duration - (now - start), 0 once it is over. A clock that went back (now before start) never
// makes the wait longer than one full duration: the production counts as started now.
int productionRemaining(int duration, int start, int now);
// The clock went back past the start: the production must be restarted from now.
bool clockWentBack(int start, int now);

// Growth pills a pet gives per collection: 2, 3, 5, 7, 9, 15 for pets 0 to 5, otherwise 0.
int petReward(int idconvat);

// The sound effect of an animal kind (by its English name), or -1 for none.
int animalSound(std::string_view nameE);

}  // namespace game
