// A frame of the farm field (2,000 objects, 500 colliders, 50 moving with rigid bodies):
// the whole frame with and without physics, one physics step alone, and one layer ray cast.
#include <benchmark/benchmark.h>

#include "tests/platform/physics/FarmField.h"
#include "tests/platform/physics/PhysicsHarness.h"

using namespace platform;
using namespace platform::test;

namespace {

// Both frame benchmarks time the same field through here, so the gap between their results is what
// physics adds to a frame.
void frame(benchmark::State& state, bool withPhysics) {
    Engine engine;
    engine.setLogEcho(false);
    if (withPhysics) installPhysics(engine);
    engine.registerScene("Field", [](Scene& s) {
        FarmField::build(s);
        return std::vector<std::string>{};
    });
    engine.loadScene("Field");
    Scene& scene = *engine.scene();
    // Ten untimed ticks keep the work of the first frames out of the measurement.
    for (int i = 0; i < 10; ++i) scene.tick(kFrameMicros);
    for (auto _ : state) scene.tick(kFrameMicros);
}

void BM_FrameWithPhysics(benchmark::State& state) { frame(state, true); }
void BM_FrameWithoutPhysics(benchmark::State& state) { frame(state, false); }

void BM_PhysicsStep(benchmark::State& state) {
    PhysicsHarness h;
    FarmField field = FarmField::build(*h.scene);
    PhysicsWorld& world = h.world();
    for (int i = 0; i < 10; ++i) h.scene->tick(kFrameMicros);
    for (auto _ : state) {
        // The loop does not tick the scene, so the followers are advanced by hand before each
        // step. Their movement is part of the measured time.
        for (Sweeper* s : field.followers) s->advance(Scene::kFixedDeltaTime);
        world.fixedStep(Scene::kFixedDeltaTime);
    }
    const long stays = EventTotals::of(field.plots).stays + EventTotals::of(field.followerEvents).stays;
    // kAvgIterations divides the total by the iteration count: 5,000 stays over 1,000 iterations
    // show as 5.
    state.counters["stays/step"] =
        benchmark::Counter(static_cast<double>(stays), benchmark::Counter::kAvgIterations);
}

void BM_GroundRaycast(benchmark::State& state) {
    PhysicsHarness h;
    FarmField field = FarmField::build(*h.scene);
    for (int i = 0; i < 10; ++i) h.scene->tick(kFrameMicros);
    // Built once before the loop, so that the layer lookup is not timed with the rays.
    const int ground = layerMask(h.engine, {"ground"});
    float x = 0;
    for (auto _ : state) {
        field.followers[0]->advance(0.01f);  // the dragged object moved: the query must catch up
        // Shifts each ray's start: 0.37, 0.74 and so on to about 19.24, which is past 19, so the
        // next ray starts at 0.
        x = x > 19 ? 0 : x + 0.37f;
        benchmark::DoNotOptimize(h.world().raycast({x, 3.3f}, {0, 1}, 1, ground));
    }
}

BENCHMARK(BM_FrameWithPhysics)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutPhysics)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroundRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
