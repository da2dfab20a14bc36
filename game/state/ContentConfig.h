#pragma once
// Configured item ids and tuning values.
#include <string>

namespace game {

struct ContentConfig {
    int idStarTA = 19;        // first feed bag
    int idEndTA = 25;         // last feed bag
    int idBinhtuoinuoc = 77;  // watering can
    int idCua = 78;           // saw; the first id that is not a farm good
    int idThuocno = 79;       // dynamite
    int idKeo = 80;           // secateurs
    int idXeng = 81;          // shovel
    int idSpeedTime = 82;     // growth pill, the last id
    int maxLevel = 50;
    float speedtime = 0.5f;    // share of the remaining time one growth pill removes
    int timeminspeed = 30;     // least seconds one growth pill removes
    int levelRewardSlots = 6;  // icon slots of the level-up dialog
    // The well's timer is saved under this prefix + cell number, apart from the well's next-copy
    // level ("gieng" + object number), which a well standing on that cell would otherwise share.
    std::string wellTimerKeyPrefix = "timestartgieng";
};

}  // namespace game
