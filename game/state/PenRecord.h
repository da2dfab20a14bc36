#pragma once
// A pen kind and its animals.
#include <string>
#include <vector>

namespace game {

struct AnimalRecord {
    int idConvat = 0;  // animal id inside its pen's saved keys; one digit, so keys never collide
    std::string nameV;
    std::string nameE;  // also picks the animal's sound
    int timept = 1;     // production time, seconds
    int kcpt = 1;       // diamonds to finish at once
    int idthucan = 0;   // feed item
    int idSP = 0;       // product item
    std::string standSprite;
    std::string eatSprite;
};

struct PenRecord {
    std::string key;   // matches its shop entry
    std::string name;  // scene object name; its first 10 characters pick the starter feed
    int idtuita = 0;   // feed item
    std::vector<AnimalRecord> convat;
};

}  // namespace game
