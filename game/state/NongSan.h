#pragma once
// One entry of the item catalog. Its position in the catalog is its item id.
#include <optional>
#include <string>

#include "game/state/Caytrong.h"

namespace game {

struct NongSan {
    std::string nameV;                 // Vietnamese name
    std::string nameE;                 // English name
    int levelUnlock = 1;               // lowest level at which an order may ask for it
    int timept = 1;                    // growth or production time, seconds
    int giamua = 0;                    // seed price in gold, or the diamond price in the shop's item tab
    int giaban = 0;                    // gold paid per unit sold; base of order rewards
    int kcpt = 1;                      // diamonds to finish growth or production at once
    std::string hinhanh;               // large picture (sprite id)
    std::string iconMake;              // small icon (sprite id)
    std::optional<Caytrong> caytrong;  // crops only
    std::string key;                   // stable lowercase name, used in sprite ids
};

}  // namespace game
