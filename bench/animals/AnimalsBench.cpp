// Pens under load, in the real game headless at 60 frames a second (see README.md).
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "game/GameSetup.h"
#include "game/animals/MouseDownConvat.h"
#include "game/state/AnimalPrefs.h"
#include "tests/game/animals/PenOnCell.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kPens = 20;
constexpr int kNow = 6 * 2592000 + 15 * 86400 + 9 * 3600;  // the headless clock's start
constexpr const char* kKinds[] = {"chicken_coop", "pigsty", "cowhouse", "sheephouse"};

double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Cells three apart along both axes of the grid, beside the map's middle.
int cellOf(int n) { return (8 + 3 * (n / 5)) * 30 + 5 + 3 * (n % 5); }

platform::HeadlessGame farm(bool fed) {
    platform::HeadlessGameDef def;
    def.registerGame = game::registerGame;
    def.startScene = "GamePlay";
    platform::HeadlessGame g(def);
    g.frames(2);
    for (const auto& [k, v] :
         {std::pair<const char*, int>{"huongdan", 1}, {"buochuongdan", 0}, {"daygame62026", 15}})
        g.prefs().setInt(k, v);
    for (int n = 0; n < kPens && fed; ++n)
        for (int a = 0; a < 4; ++a) {
            g.prefs().setInt(game::keyChoan(cellOf(n), a), 1);
            g.prefs().setInt(game::keyTimeStartConvat(cellOf(n), a), kNow);  // 600 s and more: still eating
        }
    g.restart();
    g.frames(90);
    return g;
}

// 20 pens (77 animals) for one simulated minute: fed (every animal counts down once a second and
// plays "eat") or hungry (standing). The frame cost sits beside the crop field's in README.md.
void BM_TwentyPensOneMinute(benchmark::State& state) {
    const bool fed = state.range(0) != 0;
    constexpr int kSeconds = 60;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::HeadlessGame g = farm(fed);
        if (state.range(1) != 0) {
            std::string errors;
            for (int n = 0; n < kPens; ++n)
                if (!game::test::putPenOnCell(g, kKinds[n % 4], cellOf(n), errors))
                    state.SkipWithError(errors.c_str());
        }
        g.frames(2);
        state.ResumeTiming();
        const double c0 = cpuSeconds();
        g.frames(kSeconds * kFramesPerSecond);
        cpu += cpuSeconds() - c0;
    }
    state.counters["cpu_ms_per_frame"] =
        cpu * 1e3 /
        (static_cast<double>(kSeconds * kFramesPerSecond) * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TwentyPensOneMinute)
    ->ArgNames({"fed", "pens"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
