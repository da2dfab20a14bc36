// A settled farm with every locked area open and its rubbish swaying, in the real game headless at
// 60 frames a second: how many colliders the physics world brings up to date per step, and the
// frame's CPU time (see README.md).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "game/map/LockmapControll.h"
#include "game/map/MouseDownRac.h"
#include "game/state/RewardPrefs.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/Collider2D.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kStepsPerSecond = 50;
// Every sway has started and the start-up pops are over.
constexpr double kSettleSeconds = 3;

platform::HeadlessGameDef farmDef() {
    platform::HeadlessGameDef def;
    def.registerGame = game::registerGame;
    def.startScene = "GamePlay";
    return def;
}

// Past the tutorial, today's reward taken, every area bought.
void openEveryArea(platform::HeadlessGame& farm) {
    platform::PreferenceStore& prefs = farm.prefs();
    prefs.setInt("huongdan", 1);
    prefs.setInt("buochuongdan", 0);
    const platform::LocalDateTime today = farmDef().clock;
    prefs.setInt(game::keyDayGame(today.month, today.year), today.day);
    const std::size_t areas = game::LockmapControll::instance->arrLockmap.size();
    for (std::size_t i = 0; i < areas; ++i) prefs.setInt("lockmap" + std::to_string(i), 1);
}

struct Colliders {
    std::vector<platform::Ref<platform::Collider2D>> all, rubbish;

    explicit Colliders(const platform::HeadlessGame& farm) {
        for (platform::Collider2D* c : farm.scene()->root().getComponentsInChildren<platform::Collider2D>()) {
            all.push_back(c);
            if (c->gameObject().getComponent<game::MouseDownRac>()) rubbish.push_back(c);
        }
    }
    static std::uint64_t syncs(const std::vector<platform::Ref<platform::Collider2D>>& list) {
        std::uint64_t n = 0;
        for (const auto& c : list)
            if (const platform::Collider2D* live = c.get()) n += live->syncCount();
        return n;
    }
};

// The measured frames alone: `valgrind --tool=callgrind --toggle-collect='*playFrames*'` counts
// them without the farm's set-up.
[[gnu::noinline]] void playFrames(benchmark::State& state, platform::HeadlessGame& farm) {
    for (auto _ : state) farm.frames(1);
}

void BM_SettledFarmWithOpenAreas(benchmark::State& state) {
    platform::HeadlessGame farm(farmDef());
    farm.frames(2);
    openEveryArea(farm);
    farm.restart();
    farm.wait(kSettleSeconds);
    const Colliders colliders(farm);
    const std::uint64_t allBefore = Colliders::syncs(colliders.all);
    const std::uint64_t rubbishBefore = Colliders::syncs(colliders.rubbish);
    playFrames(state, farm);
    const double steps = static_cast<double>(state.iterations()) * kStepsPerSecond / kFramesPerSecond;
    state.counters["colliders"] = static_cast<double>(colliders.all.size());
    state.counters["rubbish_colliders"] = static_cast<double>(colliders.rubbish.size());
    state.counters["syncs/step"] = static_cast<double>(Colliders::syncs(colliders.all) - allBefore) / steps;
    state.counters["rubbish_syncs/step"] =
        static_cast<double>(Colliders::syncs(colliders.rubbish) - rubbishBefore) / steps;
}
BENCHMARK(BM_SettledFarmWithOpenAreas)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
