// The cost of a frame's view on a busy farm: the draw list, and the interface hit test that the
// camera controller asks for every frame.
#include <benchmark/benchmark.h>

#include "platform/input/UiRaycaster.h"
#include "platform/view/SceneRenderer.h"
#include "tests/platform/view/FarmViewScenario.h"

using namespace platform;

namespace {

struct Farm {
    Engine engine;
    Farm() {
        engine.setLogEcho(false);
        engine.setScreenSize(1280, 720);
        engine.registerScene("Farm", [](Scene& s) {
            test::FarmViewScenario::build(s);
            return std::vector<std::string>{};
        });
        engine.loadScene("Farm");
    }
};

void BM_BuildDrawList(benchmark::State& state) {
    Farm farm;
    DrawList list;
    for (auto _ : state) {
        SceneRenderer::build(farm.engine, list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_InterfaceHitTest(benchmark::State& state) {
    Farm farm;
    UiRaycaster raycaster(farm.engine);
    for (auto _ : state) {
        raycaster.invalidate();  // once a frame
        benchmark::DoNotOptimize(raycaster.hit({640, 500}));
    }
}
BENCHMARK(BM_InterfaceHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
