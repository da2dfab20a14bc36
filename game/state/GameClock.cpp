/*
 * Turns a local date and time into seconds with 30-day months; 31 December 23:59:59 gives
 * 33868799, well inside int.
 */
#include "game/state/GameClock.h"

#include "platform/scene/Engine.h"

namespace game {

int gameClockValue(const platform::LocalDateTime& t) {
    return t.month * 2592000 + t.day * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

int gameClockNow(platform::Engine& engine) { return gameClockValue(engine.clock().now()); }

}  // namespace game
