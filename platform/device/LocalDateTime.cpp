/*
 * Converts between calendar fields and seconds by way of a day count. Both directions work in eras
 * of 400 years, which have 146097 days each, and in years that begin in March, so that the leap
 * day comes last. Parsing accepts one fixed layout and checks the ranges before it returns a
 * value.
 */
#include "platform/device/LocalDateTime.h"

#include <cstdio>

namespace platform {

namespace {

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    // The month must be 1 to 12, since it indexes the table.
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : d[m - 1];
}

// Days from 1970-01-01 to y-m-d (proleptic Gregorian).
long long daysFromCivil(int y, int m, int d) {
    // January and February belong to the year before. For 1970-01-01, y is 1969, era 4, yoe 369,
    // doy 306 and doe 135080; 584388 + 135080 - 719468 gives day 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // The fraction gives the days before a month counted from March: April is 1, and 155 / 5 is
    // 31.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

std::optional<LocalDateTime> LocalDateTime::parse(std::string_view text) {
    // The length is tested first, so the fixed indexes here and in `num` stay inside the text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    auto num = [&](std::size_t at, std::size_t len, int& out) {
        int v = 0;
        for (std::size_t i = at; i < at + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            v = v * 10 + (text[i] - '0');
        }
        out = v;
        return true;
    };
    LocalDateTime t;
    if (!num(0, 4, t.year) || !num(5, 2, t.month) || !num(8, 2, t.day) || !num(11, 2, t.hour) ||
        !num(14, 2, t.minute) || !num(17, 2, t.second))
        return std::nullopt;
    // The month is checked before daysInMonth uses it. `num` takes digits only, so hours, minutes
    // and seconds need no lower bound.
    if (t.year < 1970 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > daysInMonth(t.year, t.month) ||
        t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

std::string LocalDateTime::toString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

long long LocalDateTime::toEpochSeconds() const {
    return daysFromCivil(year, month, day) * 86400LL + hour * 3600LL + minute * 60LL + second;
}

LocalDateTime LocalDateTime::fromEpochSeconds(long long s) {
    // Rounds down for negative values too: -1 gives day -1 with 86399 seconds left, which is
    // 23:59:59 the day before.
    long long days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
    long long rem = s - days * 86400;
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last day of an era, 146096, becomes
    // 145999 and gives year 399 instead of 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    LocalDateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(rem / 3600);
    t.minute = static_cast<int>(rem % 3600 / 60);
    t.second = static_cast<int>(rem % 60);
    return t;
}

int LocalDateTime::dayOfWeek() const {
    const long long d = daysFromCivil(year, month, day);
    // d % 7 lies in -6..6, so adding 11 keeps the sum positive. Day 0 gives 11 % 7 = 4, and day -1
    // gives 3.
    return static_cast<int>(((d % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

}  // namespace platform
