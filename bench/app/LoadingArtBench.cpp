// The art of the loading scene's first picture rasterised as the window does before showing it
// (the background 1280x720 in bands on several threads), against the background in one piece.
// See README.md.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteInfo.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SpriteTextureCache.h"
#include "platform/sdl/SvgRaster.h"

namespace {

using namespace platform;

const char* const kBackground = FARM_SOURCE_DIR "/assets/art/ui/menu_bg.svg";

void BM_BackgroundInOnePiece(benchmark::State& state) {
    for (auto _ : state) {
        SDL_RWops* rw = SDL_RWFromFile(kBackground, "rb");
        SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, 1280, 720));
        SDL_RWclose(rw);
        benchmark::DoNotOptimize(surface.get());
    }
}
BENCHMARK(BM_BackgroundInOnePiece)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BackgroundInBands(benchmark::State& state) {
    for (auto _ : state) {
        SurfacePtr surface = SvgRaster::rasterise(kBackground, 1280, 720);
        benchmark::DoNotOptimize(surface.get());
    }
}
BENCHMARK(BM_BackgroundInBands)->Unit(benchmark::kMillisecond)->UseRealTime();

// Background, logo and bar, as the loading scene draws them at 1280x720.
void BM_LoadingSceneArt(benchmark::State& state) {
    SpriteInfo info(FARM_SOURCE_DIR "/assets/art");
    DrawList list;
    list.width = 1280;
    list.height = 720;
    const std::pair<const char*, RectF> sprites[] = {{"ui/menu_bg", {0, 0, 1280, 720}},
                                                     {"ui/logo", {260, 105, 760, 330}},
                                                     {"ui/loading_bar_bg", {340, 540, 600, 40}},
                                                     {"ui/loading_bar_fill", {340, 540, 600, 40}}};
    for (const auto& [id, dst] : sprites) {
        DrawSprite s;
        s.sprite = id;
        s.dst = dst;
        list.commands.push_back(s);
    }
    for (auto _ : state) benchmark::DoNotOptimize(SpriteTextureCache::prepare(info, list));
}
BENCHMARK(BM_LoadingSceneArt)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
