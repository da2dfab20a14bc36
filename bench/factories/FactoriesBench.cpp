// Factories under load, in the real game headless at 60 frames a second (see README.md).
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

#include "game/core/Until.h"
#include "game/factories/NhamayControll.h"
#include "game/state/FactoryPrefs.h"
#include "game/state/GameContent.h"
#include "tests/game/factories/FactoryFarm.h"

namespace {

using game::test::FactoryFarm;
constexpr int kFramesPerSecond = 60, kSeconds = 120;

double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Every factory kind on the farm with a full queue of its first recipe and every extra slot
// bought, plus the well; or the same farm without them. Two simulated minutes: the difference is
// what running factories cost a frame.
void BM_EveryFactoryFullQueue(benchmark::State& state) {
    const bool factories = state.range(0) != 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FactoryFarm farm;
        game::test::Saved saved;
        std::vector<std::string> kinds;
        for (const game::FactoryRecord& f : game::gameContent().factories.factories) {
            kinds.push_back(f.key);
            for (int s = 0; s < game::kFactorySlots; ++s) {
                saved.emplace_back(game::keyListMake(f.tag, 0, s), f.recipes.front().idsp);
                if (s < 3) saved.emplace_back(game::keyThemOsx(f.tag, 0, s), 1);
            }
        }
        if (factories) farm.restartWith(saved);
        int cell = 100;
        if (factories) {
            for (const std::string& kind : kinds) farm.place(kind, cell += 37);
            farm.place("well", cell + 37);
        }
        state.ResumeTiming();
        const double c0 = cpuSeconds();
        farm.game.frames(kSeconds * kFramesPerSecond);
        cpu += cpuSeconds() - c0;
    }
    state.counters["cpu_ms_per_frame"] =
        cpu * 1e3 /
        (static_cast<double>(kSeconds) * kFramesPerSecond * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EveryFactoryFullQueue)
    ->ArgNames({"factories"})
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
