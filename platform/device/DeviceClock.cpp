/*
 * Computes the time from system local time plus an offset, or from a base reading plus the game
 * time since that base. Setting the clock changes only these numbers, not the system's time.
 */
#include "platform/device/DeviceClock.h"

#include <ctime>

namespace platform {

DeviceClock DeviceClock::real() { return DeviceClock{}; }

DeviceClock DeviceClock::virtualAt(LocalDateTime start) {
    DeviceClock c;
    c.mode_ = Mode::Virtual;
    c.virtualBaseSeconds_ = start.toEpochSeconds();
    return c;
}

long long DeviceClock::systemLocalSeconds() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // std::tm counts years from 1900 and months from 0.
    LocalDateTime d{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    return d.toEpochSeconds();
}

LocalDateTime DeviceClock::now() const {
    if (mode_ == Mode::Real) return LocalDateTime::fromEpochSeconds(systemLocalSeconds() + offsetSeconds_);
    // Whole seconds only: 1,999,999 microseconds add 1.
    return LocalDateTime::fromEpochSeconds(virtualBaseSeconds_ +
                                           (gameMicros_ - virtualBaseMicros_) / 1000000);
}

void DeviceClock::set(LocalDateTime t) {
    if (mode_ == Mode::Real) {
        offsetSeconds_ = t.toEpochSeconds() - systemLocalSeconds();
    } else {
        virtualBaseSeconds_ = t.toEpochSeconds();
        // Without this, game time from before the call would be added to the new reading.
        virtualBaseMicros_ = gameMicros_;
    }
}

}  // namespace platform
