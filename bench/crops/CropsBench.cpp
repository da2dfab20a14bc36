// The crop fields under load, in the real game headless at 60 frames a second (see README.md).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/crops/GameManagerOdat.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/PlotPrefs.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/view/Camera.h"
#include "tests/game/crops/BigField.h"

namespace {

using game::test::BigField;
constexpr int kPeanut = 12;  // 5400 s: still growing after an hour
constexpr int kWheat = 0;
constexpr int kFramesPerSecond = 60;

double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// 1,000 plots for one simulated hour (or the seconds given as the second argument), planted or
// empty: the difference is what growing costs; the planted run divided by plot-seconds is the
// whole cost of a growing plot, engine frame included.
void BM_ThousandPlotsOneHour(benchmark::State& state) {
    const bool planted = state.range(0) != 0;
    const int seconds = static_cast<int>(state.range(1));
    constexpr int kPlots = 1000;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BigField field(kPlots, 40, {30, 12}, planted ? kPeanut : -1);
        state.ResumeTiming();
        const double c0 = cpuSeconds();
        field.game.frames(seconds * kFramesPerSecond);
        cpu += cpuSeconds() - c0;
        state.PauseTiming();
        if (planted && field.plots.back()->ttodat != "caypt")
            state.SkipWithError("the plots stopped growing");
        state.ResumeTiming();
    }
    const double plotSeconds =
        static_cast<double>(kPlots) * seconds * static_cast<double>(state.iterations());
    state.counters["cpu_us_per_plot_second"] = cpu * 1e6 / plotSeconds;
    state.counters["cpu_ms_per_frame"] =
        cpu * 1e3 /
        (static_cast<double>(seconds) * kFramesPerSecond * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ThousandPlotsOneHour)
    ->ArgNames({"planted", "seconds"})
    ->Args({1, 3600})
    ->Args({0, 3600})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The sickle dragged across 50 ripe plots, two frames over each: every frame of the sweep is
// timed from the input to the end of the frame's save commit, against idle frames of the same
// farm.
void BM_SickleSweepFiftyRipePlots(benchmark::State& state) {
    constexpr int kPlots = 50, kFramesPerPlot = 2, kIdleFrames = 120;
    using Clock = std::chrono::steady_clock;
    double sweepMs = 0, worstMs = 0, idleMs = 0;
    int sweepFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BigField field(kPlots, 10, {-10, -3}, kWheat);
        for (game::OdatControll* p : field.plots) {
            game::setTimeStartCay(*game::PlayerPrefsController::instance, p->loodat, p->idOdat, 0);
            p->caypt(kWheat);
        }
        platform::Camera& cam = *platform::Camera::main(*field.game.scene());
        cam.gameObject().setPosition({0, -5, cam.gameObject().position().z});
        cam.orthographicSize = 8;
        field.game.frames(3);
        std::vector<platform::InputEvent> input;
        auto frame = [&] {
            const auto t0 = Clock::now();
            field.game.loop().frame(platform::ScriptRunner::kFrameMicros, input);
            input.clear();
            return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        };
        auto screenOf = [&](const game::OdatControll* p) {
            return cam.worldToScreen(p->gameObject().position().xy());
        };
        double idle = 0;
        for (int i = 0; i < kIdleFrames; ++i) idle += frame();
        idleMs += idle / kIdleFrames;
        // The finger goes down on the first plot and the sickle comes out under it.
        const platform::Vec2 start = screenOf(field.plots.front());
        input.push_back(platform::PointerInput{platform::PointerInput::Phase::Down, 0, start.x, start.y});
        frame();
        game::GameManagerControll::instance->objOdatclick = field.plots.front();
        game::_sinhluoiliemthuhoach(field.plots.front()->gameObject().position());
        state.ResumeTiming();
        for (const game::OdatControll* p : field.plots) {
            const platform::Vec2 at = screenOf(p);
            for (int f = 0; f < kFramesPerPlot; ++f) {
                input.push_back(platform::PointerInput{platform::PointerInput::Phase::Move, 0, at.x, at.y});
                const double ms = frame();
                sweepMs += ms;
                worstMs = std::max(worstMs, ms);
                ++sweepFrames;
            }
        }
        state.PauseTiming();
        const int left =
            static_cast<int>(std::count_if(field.plots.begin(), field.plots.end(),
                                           [](const game::OdatControll* p) { return p->ttodat != "null"; }));
        if (left != 0) state.SkipWithError("some plots were not harvested");
        input.push_back(platform::PointerInput{platform::PointerInput::Phase::Up, 0, start.x, start.y});
        frame();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["idle_frame_ms"] = idleMs / n;
    state.counters["sweep_frame_ms"] = sweepMs / sweepFrames;
    state.counters["sweep_worst_frame_ms"] = worstMs;
    state.counters["ms_per_harvest"] = (sweepMs - idleMs / n * sweepFrames) / (kPlots * n);
}
BENCHMARK(BM_SickleSweepFiftyRipePlots)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
