// Start-up of the play scene with every grid cell taken, against an empty farm (see README.md).
#include <benchmark/benchmark.h>

#include "tests/game/placing/PlacingFixture.h"

namespace {

using game::test::CellRecord;
using game::test::PlacingGame;

// All 900 cells: decorations, fences on every variant and road tiles in turn.
std::vector<CellRecord> fullFarm() {
    std::vector<CellRecord> out;
    for (int c = 0; c < 900; ++c) {
        switch (c % 3) {
            case 0:
                out.push_back({c, "trangtri", c % 15, c % 2 ? -1.0f : 1.0f});
                break;
            case 1:
                out.push_back({c, "hangraoInstan", c % 5, static_cast<float>(c % 4)});
                break;
            default:
                out.push_back({c, "roadInstan", c % 2, 1});
                break;
        }
    }
    return out;
}

// One restart of the play scene up to its first frame with everything restored.
void BM_StartWithFarm(benchmark::State& state) {
    const bool full = state.range(0) != 0;
    PlacingGame g(full ? fullFarm() : std::vector<CellRecord>{});
    for (auto _ : state) {
        g.game.restart();
        g.game.frames(1);
    }
    if (full && g.gm().tfTrangtri->childCount() != 300) state.SkipWithError("the farm did not come back");
}
BENCHMARK(BM_StartWithFarm)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
