// Drawing the farm's frame with the software renderer, 1280x720: the time of one draw and how
// many times over it fills the screen ("filled"), against what its draw list spans on screen
// ("listed", what is filled when nothing hidden is left out). See README.md.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <variant>

#include "game/GameSetup.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/sdl/PngWriter.h"

namespace {

using namespace platform;

// The screen share of the sprites and rectangles of the list, as drawn without hiding anything.
double listedFill(const DrawList& list) {
    double share = 0;
    for (const DrawCommand& c : list.commands) {
        const RectF* r = nullptr;
        if (const auto* s = std::get_if<DrawSprite>(&c)) r = &s->dst;
        if (const auto* d = std::get_if<DrawRect>(&c)) r = &d->rect;
        if (!r) continue;
        const float w = std::min(r->x + r->w, static_cast<float>(list.width)) - std::max(r->x, 0.f);
        const float h = std::min(r->y + r->h, static_cast<float>(list.height)) - std::max(r->y, 0.f);
        if (w > 0 && h > 0)
            share += static_cast<double>(w) * h / (static_cast<double>(list.width) * list.height);
    }
    return share;
}

void BM_FarmFrameDraw(benchmark::State& state) {
    HeadlessGameDef def;
    def.registerGame = game::registerGame;
    def.startScene = "GamePlay";
    HeadlessGame farm(def);
    if (!farm.started()) {
        state.SkipWithError(farm.startError().c_str());
        return;
    }
    farm.wait(2);
    DrawList list;
    farm.loop().render(list);
    SdlRendererDef rendererDef;
    rendererDef.artDir = def.assets.art;
    rendererDef.fontDir = def.assets.fonts;
    PngWriter writer(rendererDef);
    writer.render(list);  // rasterises every picture once, outside the timing
    for (auto _ : state) writer.render(list);
    state.counters["filled"] = writer.renderer()->lastFill();
    state.counters["listed"] = listedFill(list);
}
BENCHMARK(BM_FarmFrameDraw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
