// Every timer of the farm across the dates where the game clock value (no year, 30-day months)
// breaks: it falls back after a 31st, at New Year and when the device clock is set back, and jumps
// ahead after February. A wheat (30 s), a harvested apple tree waiting for water (withers after
// 50 s) and the balloon are left at one date and the game starts again 20 s later at the next.
#include <gtest/gtest.h>

#include "FarmFixture.h"
#include "game/core/Until.h"
#include "game/state/PlotPrefs.h"

namespace game::test {
namespace {

constexpr int kWheat = 0, kApple = 13;
const std::string kFirst = "Odat dat", kTrees = "Odat dat 2";

enum class Reading { RealTime, FellBack, JumpedAhead };

struct Edge {
    const char* what;
    const char* before;  // the device clock when the timers start
    const char* after;   // 20 s of real time later, as the device shows it
    Reading reading;
};

void PrintTo(const Edge& e, std::ostream* os) { *os << e.what; }

int clockValue(const char* when) { return gameClockValue(*platform::LocalDateTime::parse(when)); }

class ClockEdge : public ::testing::TestWithParam<Edge> {};

TEST_P(ClockEdge, NeverTakesAnythingAwayWhenTheClockFellBack) {
    const Edge& e = GetParam();
    Farm farm({{keySlodatkhoa(kTrees), 1},
               {keySlodat(kTrees), 1},
               {keyCayOdat(kTrees, 0), 1},
               {keyIdcay(kTrees, 0), kApple},
               {keyTimeStartCay(kTrees, 0), 0}},
              Farm::Tutorial::Done, quickFarmDef());
    farm.run(std::string("clock ") + e.before);
    farm.plot(kFirst, 0)->trongcay(kWheat);
    farm.plot(kTrees, 0)->thuhoach();
    farm.game.prefs().setInt("timestartKhicau", clockValue(e.before));
    farm.game.prefs().setInt("chonhankhicau", 0);
    farm.run(std::string("clock ") + e.after + "\nrestart\nframes 2");

    const OdatControll& wheat = *farm.plot(kFirst, 0);
    const OdatControll& tree = *farm.plot(kTrees, 0);
    const int delay = farm.gm().timeDelayKhicau;
    switch (e.reading) {
        case Reading::RealTime:
            EXPECT_EQ(wheat.ttodat, "caypt");
            EXPECT_EQ(wheat.timeClock, 10);
            EXPECT_EQ(tree.ttodat, "tuoinuoc");
            EXPECT_EQ(tree.timeClockHeo, 30);
            EXPECT_EQ(farm.gm().timeClock, delay - 20);
            break;
        case Reading::FellBack:
            EXPECT_EQ(wheat.ttodat, "thuhoach") << "growth counts as finished";
            EXPECT_EQ(tree.ttodat, "tuoinuoc") << "the tree does not wither";
            EXPECT_EQ(tree.timeClockHeo, 50) << "its wait starts again";
            EXPECT_EQ(farm.saved(keyTimeStartHeo(kTrees, 0)), clockValue(e.after)) << "from now, saved";
            EXPECT_LE(farm.gm().timeClock, 0) << "the balloon comes at once";
            break;
        case Reading::JumpedAhead:
            // A jump ahead reads as days gone by: growth is done and the tree has withered.
            EXPECT_EQ(wheat.ttodat, "thuhoach");
            EXPECT_EQ(tree.ttodat, "cayheo");
            EXPECT_LE(farm.gm().timeClock, 0);
            break;
    }
    if (e.reading != Reading::FellBack) return;
    // The restarted wait goes on from where it was restarted.
    farm.run("wait 1\nrestart\nframes 2");
    EXPECT_EQ(farm.plot(kTrees, 0)->timeClockHeo, 49);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, ClockEdge,
    ::testing::Values(
        Edge{"June30ToJuly1", "2026-06-30T23:59:50", "2026-07-01T00:00:10", Reading::RealTime},
        Edge{"July31ToAugust1", "2026-07-31T23:59:50", "2026-08-01T00:00:10", Reading::FellBack},
        Edge{"NewYear", "2026-12-31T23:59:50", "2027-01-01T00:00:10", Reading::FellBack},
        Edge{"February28ToMarch1", "2027-02-28T23:59:50", "2027-03-01T00:00:10", Reading::JumpedAhead},
        Edge{"February28To29OfALeapYear", "2028-02-28T23:59:50", "2028-02-29T00:00:10", Reading::RealTime},
        Edge{"February29ToMarch1", "2028-02-29T23:59:50", "2028-03-01T00:00:10", Reading::JumpedAhead},
        Edge{"ClockSetBackAnHour", "2026-06-15T10:00:00", "2026-06-15T09:00:20", Reading::FellBack},
        Edge{"ClockSetBackAMonth", "2026-06-15T10:00:00", "2026-05-15T10:00:20", Reading::FellBack}),
    [](const ::testing::TestParamInfo<Edge>& i) { return std::string(i.param.what); });

}  // namespace
}  // namespace game::test
