// The crop fields under load, in the real game headless at 60 frames a second (see README.md).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define FARM_CALLGRIND_START() CALLGRIND_START_INSTRUMENTATION
#define FARM_CALLGRIND_STOP() CALLGRIND_STOP_INSTRUMENTATION
#else
#define FARM_CALLGRIND_START()
#define FARM_CALLGRIND_STOP()
#endif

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
// Left out of the measured frames: the planting pops and their leaf effects are over by then.
constexpr int kSettleSeconds = 5;

double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Under `valgrind --tool=callgrind --instr-atstart=no` only the measured frames are counted, not
// the farm's set-up: instruction counts compare builds exactly on a busy machine.
struct Measured {
    Measured() { FARM_CALLGRIND_START(); }
    ~Measured() { FARM_CALLGRIND_STOP(); }
    Measured(const Measured&) = delete;
    Measured& operator=(const Measured&) = delete;
};

// This thread's CPU time: what a frame costs, whatever else the machine runs at the same time.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The given share (0.99: the 99th percentile) of a set of frame times.
double percentile(std::vector<double> ms, double share) {
    if (ms.empty()) return 0;
    std::sort(ms.begin(), ms.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(ms.size() - 1) + 0.5);
    return ms[std::min(at, ms.size() - 1)];
}

// One frame of the game timed both ways.
struct FrameTimes {
    std::vector<double> cpu, wall;
    template <class Frame>
    void time(Frame&& frame) {
        const double c0 = threadCpuMs(), w0 = wallMs();
        frame();
        cpu.push_back(threadCpuMs() - c0);
        wall.push_back(wallMs() - w0);
    }
    void report(benchmark::State& state, const char* prefix) const {
        double sum = 0;
        for (double ms : cpu) sum += ms;
        const std::string p = prefix;
        state.counters[p + "cpu_ms_mean"] = cpu.empty() ? 0 : sum / static_cast<double>(cpu.size());
        state.counters[p + "cpu_ms_p99"] = percentile(cpu, 0.99);
        state.counters[p + "cpu_ms_worst"] = percentile(cpu, 1.0);
        state.counters[p + "wall_ms_p99"] = percentile(wall, 0.99);
        state.counters[p + "wall_ms_worst"] = percentile(wall, 1.0);
    }
};

// 1,000 plots for one simulated hour (or the seconds given as the second argument) once settled,
// planted or empty: the difference is what growing costs; the planted run divided by plot-seconds is the
// whole cost of a growing plot, engine frame included.
void BM_ThousandPlotsOneHour(benchmark::State& state) {
    const bool planted = state.range(0) != 0;
    const int seconds = static_cast<int>(state.range(1));
    constexpr int kPlots = 1000;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BigField field(kPlots, 40, {30, 12}, planted ? kPeanut : -1);
        field.game.frames(kSettleSeconds * kFramesPerSecond);
        state.ResumeTiming();
        const double c0 = cpuSeconds();
        {
            Measured measured;
            field.game.frames(seconds * kFramesPerSecond);
        }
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
    ->Args({1, 120})
    ->Args({0, 120})
    ->Args({1, 10})
    ->Args({0, 10})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Ten seconds of frames of a farm with 1,000 or 5,000 growing plots: the frame should cost in
// proportion to the plots (5 times the plots, at most 6 times the time).
void BM_FrameWithGrowingPlots(benchmark::State& state) {
    const int plots = static_cast<int>(state.range(0));
    constexpr int kFrames = 10 * kFramesPerSecond;
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        BigField field(plots, 50, {30, 12}, kPeanut);
        // 5,000 leaf effects going at once is a frame of its own, not growing.
        field.game.frames(kSettleSeconds * kFramesPerSecond);
        state.ResumeTiming();
        Measured measured;
        for (int i = 0; i < kFrames; ++i) times.time([&] { field.game.frames(1); });
    }
    times.report(state, "frame_");
}
BENCHMARK(BM_FrameWithGrowingPlots)
    ->ArgName("plots")
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The sickle dragged across 50 or 1,000 ripe plots, two frames over each: every frame of the sweep
// is timed from the input to the end of the frame's save commit, against idle frames of the same
// farm. The whole block is in view.
void BM_SickleSweepRipePlots(benchmark::State& state) {
    const int plots = static_cast<int>(state.range(0));
    const int perRow = plots <= 50 ? 10 : 25;
    constexpr int kFramesPerPlot = 2, kIdleFrames = 120;
    FrameTimes idle, sweep;
    for (auto _ : state) {
        state.PauseTiming();
        BigField field(plots, perRow, {-10, -3}, kWheat);
        for (game::OdatControll* p : field.plots) {
            game::setTimeStartCay(*game::PlayerPrefsController::instance, p->loodat, p->idOdat, 0);
            p->caypt(kWheat);
        }
        field.game.frames(kSettleSeconds * kFramesPerSecond);  // the ripening pops are over
        platform::Camera& cam = *platform::Camera::main(*field.game.scene());
        const float rows = static_cast<float>((plots + perRow - 1) / perRow);
        cam.gameObject().setPosition({-10 + 1.1f * static_cast<float>(perRow - 1), -3 - 0.6f * (rows - 1),
                                      cam.gameObject().position().z});
        cam.orthographicSize = std::max(8.0f, 0.7f * rows + 2);
        field.game.frames(3);
        std::vector<platform::InputEvent> input;
        auto frame = [&] {
            field.game.loop().frame(platform::ScriptRunner::kFrameMicros, input);
            input.clear();
        };
        auto screenOf = [&](const game::OdatControll* p) {
            return cam.worldToScreen(p->gameObject().position().xy());
        };
        for (int i = 0; i < kIdleFrames; ++i) idle.time(frame);
        // The finger goes down on the first plot and the sickle comes out under it.
        const platform::Vec2 start = screenOf(field.plots.front());
        input.push_back(platform::PointerInput{platform::PointerInput::Phase::Down, 0, start.x, start.y});
        frame();
        game::GameManagerControll::instance->objOdatclick = field.plots.front();
        game::_sinhluoiliemthuhoach(field.plots.front()->gameObject().position());
        state.ResumeTiming();
        {
            Measured measured;
            for (const game::OdatControll* p : field.plots) {
                const platform::Vec2 at = screenOf(p);
                for (int f = 0; f < kFramesPerPlot; ++f) {
                    input.push_back(
                        platform::PointerInput{platform::PointerInput::Phase::Move, 0, at.x, at.y});
                    sweep.time(frame);
                }
            }
        }
        state.PauseTiming();
        const int left =
            static_cast<int>(std::count_if(field.plots.begin(), field.plots.end(),
                                           [](const game::OdatControll* p) { return p->ttodat != "null"; }));
        if (left != 0) {
            state.SkipWithError("some plots were not harvested");
            break;
        }
        input.push_back(platform::PointerInput{platform::PointerInput::Phase::Up, 0, start.x, start.y});
        frame();
        state.ResumeTiming();
    }
    idle.report(state, "idle_");
    sweep.report(state, "sweep_");
}
BENCHMARK(BM_SickleSweepRipePlots)
    ->ArgName("plots")
    ->Arg(50)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
