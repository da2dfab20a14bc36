#pragma once
// A pet; it produces growth pills on a timer.
#include <string>

namespace game {

struct PetRecord {
    std::string key;   // matches its shop entry
    int idconvat = 0;  // 0 to 5: picks the reward and the saved keys
    int timept = 1;    // seconds between two rewards
};

}  // namespace game
