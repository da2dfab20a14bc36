#pragma once
// The game clock: the seconds of the device's local time within the year, as the saved start
// times of crops, balloons and the rest store them.
#include "platform/device/LocalDateTime.h"

namespace platform {
class Engine;
}

namespace game {

// month x 2592000 + day x 86400 + hour x 3600 + minute x 60 + second; the year takes no part.
int gameClockValue(const platform::LocalDateTime& t);
// The game clock value of the engine's local time now.
int gameClockNow(platform::Engine& engine);

}  // namespace game
