/*
 * Turns a file name into a finished sound. synthesise finds the row through findRecipe, calls its
 * make function for the raw clip, then passes that through finishLoop or finishEffect according to
 * the loop flag. The constant table feeds allRecipes, findRecipe and synthesise alike, so a new
 * sound becomes known to all three by gaining one row.
 */
#include "tools/soundgen/Recipes.h"

#include <array>

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Mastering.h"
#include "tools/soundgen/Music.h"

namespace soundgen {
namespace {
// Names here end in .wav, so a bank name such as "tap.ogg" must go through masterWavName before it
// can match.
constexpr std::array kRecipes = {
    Recipe{"tap.wav", tapPop, false},
    Recipe{"level_up.wav", levelUpFanfare, false},
    Recipe{"chime.wav", chime, false},
    Recipe{"harvest.wav", harvestPickUp, false},
    Recipe{"put_down.wav", putDownThud, false},
    Recipe{"chicken.wav", chickenCluck, false},
    Recipe{"pig.wav", pigOink, false},
    Recipe{"cow.wav", cowMoo, false},
    Recipe{"sheep.wav", sheepBaa, false},
    Recipe{"remove.wav", removalWhoosh, false},
    Recipe{"bird_chirp.wav", birdChirp, false},
    Recipe{"bird_trill.wav", birdTrill, false},
    Recipe{"bird_cuckoo.wav", birdCuckoo, false},
    Recipe{"bird_dove.wav", birdDove, false},
    Recipe{"bird_warble.wav", birdWarble, false},
    Recipe{"bird_whistle.wav", birdWhistle, false},
    Recipe{"bird_chickadee.wav", birdChickadee, false},
    Recipe{"bird_chatter.wav", birdChatter, false},
    Recipe{"rustle.wav", rustleClear, false},
    Recipe{"tree_fall.wav", treeFall, false},
    Recipe{"blast.wav", stoneBlast, false},
    Recipe{"click.wav", buttonClick, false},
    Recipe{"rooster.wav", roosterCrow, false},
    Recipe{"goat.wav", goatBleat, false},
    Recipe{"brown_cow.wav", brownCowMoo, false},
    Recipe{"dog_bark.wav", dogBark, false},
    Recipe{"farm_theme.wav", farmTheme, true},
};
}  // namespace

std::span<const Recipe> allRecipes() { return kRecipes; }

// The match is exact, capitals included. The pointer leads into the constant table, so it stays
// valid for the whole run and is not the caller's to delete.
const Recipe* findRecipe(std::string_view file) {
    for (const Recipe& r : kRecipes)
        if (r.file == file) return &r;
    return nullptr;
}

std::optional<Clip> synthesise(std::string_view file) {
    const Recipe* recipe = findRecipe(file);
    if (recipe == nullptr) return std::nullopt;
    Clip clip = recipe->make();
    if (recipe->loop)
        finishLoop(clip);
    else
        finishEffect(clip);
    return clip;
}

}  // namespace soundgen
