/*
 * Hooks the click sound onto the button beside it when the object is enabled.
 */
#include "game/shell/BtnClickPlaySound.h"

#include "game/sound/SoundController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

void BtnClickPlaySound::onEnable() {
    // Enabling can happen many times; a second listener would play the sound twice per click.
    // Without a button the flag stays false, so the next enabling looks again.
    if (wired_) return;
    if (auto* button = gameObject().getComponent<platform::Button>()) {
        button->addListener([this] { playSound(); });
        wired_ = true;
    }
}

void BtnClickPlaySound::playSound() {
    if (SoundController::instance) SoundController::instance->_playSound(kClickSound);
}

}  // namespace game
