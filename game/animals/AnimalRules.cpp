/*
 * Two fixed lookups for the animals, by pet id and by English kind name, each with a fallback
 * value for input it does not know.
 */
#include "game/animals/AnimalRules.h"

#include <array>
#include <cstdint>
#include <utility>

namespace game {

int petReward(int idconvat) {
    constexpr std::array<int, 6> kPills{2, 3, 5, 7, 9, 15};
    // The bounds check guards the array: id 3 gives 7, while -1 or 6 gives 0.
    if (idconvat < 0 || idconvat >= static_cast<int>(kPills.size())) return 0;
    return kPills[static_cast<std::size_t>(idconvat)];
}

int animalSound(std::string_view nameE) {
    constexpr std::array<std::pair<std::string_view, int>, 7> kSounds{{{"Chicken", 5},
                                                                       {"Pig", 6},
                                                                       {"Cows", 7},
                                                                       {"Sheep", 8},
                                                                       {"Broiler", 23},
                                                                       {"Goat", 24},
                                                                       {"Brown beef", 25}}};
    // The match is exact, including case and spaces, so "Brown beef" gives 25 but "brown beef"
    // gives -1. A renamed kind needs its entry here changed too.
    for (const auto& [name, sound] : kSounds)
        if (name == nameE) return sound;
    return -1;
}

}  // namespace game
