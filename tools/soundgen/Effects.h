#pragma once
// One function per effect of the bank; each returns the raw sound, before levelling and fades.
#include "tools/soundgen/Clip.h"

namespace soundgen {

// Interface and farm actions.
Clip tapPop();
Clip levelUpFanfare();
Clip chime();
Clip harvestPickUp();
Clip putDownThud();
Clip removalWhoosh();
Clip buttonClick();

// Animals.
Clip chickenCluck();
Clip pigOink();
Clip cowMoo();
Clip brownCowMoo();
Clip sheepBaa();
Clip goatBleat();
Clip roosterCrow();
Clip dogBark();

// Birds of the ambience.
Clip birdChirp();
Clip birdTrill();
Clip birdCuckoo();
Clip birdDove();
Clip birdWarble();
Clip birdWhistle();
Clip birdChickadee();
Clip birdChatter();

// Clearing the land.
Clip rustleClear();
Clip treeFall();
Clip stoneBlast();

}  // namespace soundgen
