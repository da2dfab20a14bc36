/*
 * Checks the device services with fixed inputs: a settable virtual clock, strict date parsing, the
 * language taken from a locale name, and seeded random draws.
 */
#include <gtest/gtest.h>

#include "platform/device/DeviceClock.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/Random.h"

using namespace platform;

TEST(DeviceClockTest, VirtualClockMovesWithGameTimeAndCanBeSet) {
    auto c = DeviceClock::virtualAt(*LocalDateTime::parse("2026-02-28T23:59:30"));
    // Adds 45 seconds to 23:59:30, which passes midnight and, as 2026 is no leap year, goes from
    // 28 February to 1 March.
    c.advanceTo(45'000'000);
    EXPECT_EQ(c.now().toString(), "2026-03-01T00:00:15");
    c.set(*LocalDateTime::parse("2026-12-31T23:59:59"));
    // advanceTo takes a point in game time, not an amount: going from 45 to 46 million
    // microseconds adds one second to the time just set.
    c.advanceTo(46'000'000);
    EXPECT_EQ(c.now().toString(), "2027-01-01T00:00:00");
}

TEST(DeviceClockTest, RejectsMalformedAndImpossibleTimes) {
    for (const char* bad : {"", "2026-02-30T00:00:00", "2026-13-01T00:00:00", "2026-01-01 00:00:00",
                            "2026-01-01T24:00:00", "20x6-01-01T00:00:00"})
        EXPECT_FALSE(LocalDateTime::parse(bad)) << bad;
    EXPECT_TRUE(LocalDateTime::parse("2024-02-29T12:00:00"));
}

// "C" and an empty name fall back to "en", while "fr" passes through although it is neither of the
// other two languages.
TEST(DeviceLanguageTest, LocaleNamesGiveTheirLanguage) {
    struct {
        const char* locale;
        const char* code;
    } cases[] = {{"vi_VN.UTF-8", "vi"}, {"vi", "vi"}, {"en_US.UTF-8", "en"},
                 {"C", "en"},           {"", "en"},   {"fr_FR", "fr"}};
    for (auto c : cases) EXPECT_EQ(DeviceLanguage::codeFromLocale(c.locale), c.code) << c.locale;
    EXPECT_TRUE(DeviceLanguage::fixed("vi_VN").isVietnamese());
    EXPECT_FALSE(DeviceLanguage::fixed("fr").isVietnamese());
}

TEST(RandomTest, SameSeedSameDrawsAndRangesHold) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(0, 10), b.range(0, 10));
    Random r(7);
    // Shows that each whole number from 0 to 9 does come up, while 10 stays excluded.
    bool seen[10] = {};
    for (int i = 0; i < 1000; ++i) {
        const int v = r.range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        seen[v] = true;
        const float f = r.rangeFloat(3, 5);
        ASSERT_GE(f, 3);
        ASSERT_LE(f, 5);
    }
    for (bool s : seen) EXPECT_TRUE(s);
    // An empty range returns its lower bound.
    EXPECT_EQ(r.range(5, 5), 5);
}
