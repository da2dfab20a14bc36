/*
 * Plays the effect's sound once, if sound is on, and schedules the object's removal for two
 * seconds later.
 */
#include "game/core/DestroyEffect.h"

#include "game/core/Until.h"
#include "game/sound/SoundController.h"
#include "platform/scene/Scene.h"

namespace game {

void DestroyEffect::start() {
    if (soundEff >= 0 && Until::onSound && SoundController::instance)
        SoundController::instance->_playSound(soundEff);
    scene().destroy(&gameObject(), kLifeSeconds);
}

}  // namespace game
