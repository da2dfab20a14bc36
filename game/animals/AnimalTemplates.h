#pragma once
// The templates of the pens and pets, one per shop entry and named by its key ("chicken_coop",
// "poodle"...): the base templates animals_pen, animals_animal and animals_pet filled with the
// entry's picture and the content's pens (with their animals) and pets.
#include <string>
#include <vector>

namespace platform {
class PrefabLibrary;
}

namespace game {

struct ContentDatabase;

// Adds the templates; returns one message per entry that could not be made.
std::vector<std::string> addAnimalTemplates(platform::PrefabLibrary& prefabs, const ContentDatabase& db);

}  // namespace game
