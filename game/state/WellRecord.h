#pragma once
// The well; it produces watering cans.
#include <string>

namespace game {

struct WellRecord {
    std::string key;  // matches its shop entry
    std::string tag;  // "gieng"
    int idSp = 0;     // product item: the watering can
};

}  // namespace game
