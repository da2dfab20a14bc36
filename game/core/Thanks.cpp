/*
 * Schedules the engine's quit from start through a delayed call.
 */
#include "game/core/Thanks.h"

#include "platform/scene/Engine.h"

namespace game {

void Thanks::start() {
    invokeLater(kQuitSeconds, [this] { engine().quit(); });
}

}  // namespace game
