// Many plots at once: each growing plot keeps one countdown routine, ticking once a second.
#include <gtest/gtest.h>

#include "game/core/Until.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/PlotPrefs.h"
#include "tests/game/crops/BigField.h"

namespace game::test {
namespace {

TEST(ManyPlots, EachGrowingPlotRunsOneCountdownThatEndsWhenRipe) {
    constexpr int kPlots = 200, kWheat = 0;
    BigField field(kPlots, 20, {30, 10}, -1);
    platform::RoutineScheduler& routines = field.game.scene()->routines();
    const std::size_t idle = routines.runningCount();
    for (OdatControll* p : field.plots) p->trongcay(kWheat);
    field.game.frames(3);
    // Other parts of the farm start and end routines meanwhile: none come in a burst of 200.
    EXPECT_GE(routines.runningCount(), static_cast<std::size_t>(kPlots));
    EXPECT_LE(routines.runningCount(), idle + kPlots);
    // Planted 19 s ago: ripe a second from now, every countdown over.
    for (OdatControll* p : field.plots) {
        setTimeStartCay(*PlayerPrefsController::instance, p->loodat, p->idOdat, Until::timeNow() - 19);
        p->caypt(kWheat);
    }
    field.game.wait(1.2);
    for (OdatControll* p : field.plots) ASSERT_EQ(p->ttodat, "thuhoach") << "plot " << p->idOdat;
    field.game.wait(1.2);
    EXPECT_LE(routines.runningCount(), idle);
}

}  // namespace
}  // namespace game::test
