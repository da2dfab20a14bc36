/*
 * Clears the static controller pointer, then registers SoundController with the engine's
 * components under its type name.
 */
#include "game/sound/SoundSetup.h"

#include "game/sound/SoundController.h"
#include "platform/scene/Engine.h"

namespace game {

void registerSound(platform::Engine& engine) {
    SoundController::instance = nullptr;
    engine.components().add<SoundController>("SoundController");
}

}  // namespace game
