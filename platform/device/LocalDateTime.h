#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A local calendar date and time of the device.
struct LocalDateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const LocalDateTime&) const = default;

    // "YYYY-MM-DDTHH:MM:SS"; none when the text is not a real date and time.
    static std::optional<LocalDateTime> parse(std::string_view text);
    std::string toString() const;
    // Seconds since 1970-01-01 00:00:00 of the same calendar (no time zone).
    long long toEpochSeconds() const;
    static LocalDateTime fromEpochSeconds(long long s);
    int dayOfWeek() const;  // 0 Sunday .. 6 Saturday
};

}  // namespace platform
