// A busy farm frame: 2,000 objects, 500 of them with colliders (some moving with rigid bodies),
// 1,000 routines waiting on timers; and the cost of resuming one routine.
#include <benchmark/benchmark.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsSetup.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Engine.h"

using namespace platform;

namespace {

constexpr std::int64_t kFrame = 16667;

// Ticks once a second, like a growing plot.
class Ticker : public Component {
public:
    const char* typeName() const override { return "Ticker"; }
    int ticks = 0;
    Routine tick(float period) {
        for (;;) {
            ++ticks;
            co_await WaitSeconds{period};
        }
    }
};

class Mover : public Component {
public:
    const char* typeName() const override { return "Mover"; }
    float phase = 0;

protected:
    void update() override {
        phase += scene().deltaTime();
        const Vec3 p = gameObject().localPosition();
        gameObject().setLocalPosition({p.x + 0.01f * std::sin(phase), p.y, p.z});
    }
};

struct Farm {
    Engine engine;
    Farm() {
        installPhysics(engine);
        engine.registerScene("Bench", [](Scene& s) {
            for (int i = 0; i < 2000; ++i) {
                auto* o = s.createObject("o" + std::to_string(i));
                o->setLocalPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0});
                if (i % 4 == 0) {
                    auto* box = o->addComponent<BoxCollider2D>();
                    box->size = {0.8f, 0.4f};
                    if (i % 40 == 0) {
                        o->addComponent<Rigidbody2D>();
                        o->addComponent<Mover>();
                    }
                }
            }
            return std::vector<std::string>{};
        });
        engine.loadScene("Bench");
        Scene& s = *engine.scene();
        for (int i = 0; i < 1000; ++i) {
            auto* t = s.root().child(i)->addComponent<Ticker>();
            t->startRoutine(t->tick(1.0f + static_cast<float>(i % 7) * 0.1f));
        }
        engine.frame(kFrame);
    }
};

void BM_BusyFarmFrame(benchmark::State& state) {
    Farm farm;
    for (auto _ : state) farm.engine.frame(kFrame);
}
BENCHMARK(BM_BusyFarmFrame)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
    Engine engine;
    Scene scene(engine, "R");
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 1000; ++i) {
        auto* t = scene.createObject("t")->addComponent<Ticker>();
        t->startRoutine(t->tick(0));  // resumes every frame
        tickers.push_back(t);
    }
    // A frame of 1,000 components whose routines all resume: the frame's own cost is small beside it.
    for (auto _ : state) scene.tick(kFrame);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
