#pragma once
// The device's local date and time. In a window it follows the real clock (shifted when a start
// time was given); headless it starts at a given time and moves with the virtual game time, so
// scripted sessions are repeatable. Either can be set again, as a player changing the clock would.
#include <cstdint>
#include <functional>

#include "platform/device/LocalDateTime.h"

namespace platform {

class DeviceClock {
public:
    enum class Mode { Real, Virtual };

    // Real mode: the system clock. Virtual mode: `start` when the game time is 0.
    static DeviceClock real();
    static DeviceClock virtualAt(LocalDateTime start);

    // Game time (microseconds since launch) drives the virtual clock.
    void advanceTo(std::int64_t gameMicros) { gameMicros_ = gameMicros; }
    LocalDateTime now() const;
    // Moves the clock so that it reads `t` now.
    void set(LocalDateTime t);
    Mode mode() const { return mode_; }

    // Overridable for tests: the system's local time in seconds (calendar, no zone).
    static long long systemLocalSeconds();

private:
    Mode mode_ = Mode::Real;
    long long offsetSeconds_ = 0;       // Real: added to the system clock
    long long virtualBaseSeconds_ = 0;  // Virtual: the reading at virtualBaseMicros_
    std::int64_t virtualBaseMicros_ = 0;
    std::int64_t gameMicros_ = 0;
};

}  // namespace platform
