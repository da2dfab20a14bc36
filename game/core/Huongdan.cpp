#include "game/core/Huongdan.h"

#include "game/core/GameManagerControll.h"

namespace game {

void Huongdan::destroyHand() {
    if (GameManagerControll::instance) GameManagerControll::instance->destroyHand();
}

void Huongdan::disbaleHandMap() {
    if (GameManagerControll::instance) GameManagerControll::instance->disbaleHandMap();
}

}  // namespace game
