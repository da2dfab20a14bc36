#pragma once
// Every sound the generator can make, by the file name the bank gives it.
#include <optional>
#include <span>
#include <string_view>

#include "tools/soundgen/Clip.h"

namespace soundgen {

struct Recipe {
    std::string_view file;
    Clip (*make)();
    bool loop;  // music: levelled as a loop, its ends left joined
};

std::span<const Recipe> allRecipes();
const Recipe* findRecipe(std::string_view file);
// The finished sound (levelled, faded unless it loops), or nothing for an unknown name.
std::optional<Clip> synthesise(std::string_view file);

}  // namespace soundgen
