/*
 * Checks when the sprite cache makes a new raster, when it reuses one and when it throws one away.
 * A drawn size is turned into a scale of the native size and rounded up to a power of 1.25, so
 * small zoom changes share a raster. beginFrame marks the frame boundary on which eviction
 * depends, and rasterCount, count and bytes make the cache's decisions visible.
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteInfo.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SpriteTextureCache.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace platform {
namespace {

class SpriteTextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::useDummyDrivers();
        // The tests acquire textures without drawing them, so the target can be small.
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
    }

    // Must stay declared before the renderer: members are destroyed in reverse order, and the
    // renderer draws into this surface.
    SurfacePtr surface;
    RendererPtr renderer;
    SpriteInfo info{test::fixtureArt()};
};

TEST_F(SpriteTextureCacheTest, RastersAreAtLeastTheDrawnSizeAndAtMostOneStepMore) {
    SpriteTextureCache cache(renderer.get(), info, 64u << 20);
    // The sizes rise so that no larger raster from an earlier round can be reused, which would
    // break the upper bound.
    for (float size : {3.f, 24.f, 100.f, 257.f, 1000.f}) {
        const SpriteTexture t = cache.acquire("test/white", size, size);  // 100 x 100 natively
        ASSERT_TRUE(t.texture);
        EXPECT_GE(t.width, size);
        EXPECT_LE(t.width, size * 1.25f + 1) << size;
    }
    // A stretched picture is rasterised for its larger scale.
    const SpriteTexture bar = cache.acquire("ui/bar", 600, 34);  // 300 x 34 natively
    EXPECT_GE(bar.width, 600);
    EXPECT_NEAR(float(bar.width) / float(bar.height), 300.f / 34.f, 0.1f);
}

TEST_F(SpriteTextureCacheTest, StepsAreExactAtPowersOfOneAndAQuarter) {
    EXPECT_EQ(SpriteTextureCache::stepFor(1.f), 0);
    EXPECT_EQ(SpriteTextureCache::stepFor(1.25f), 1);
    EXPECT_EQ(SpriteTextureCache::stepFor(1.26f), 2);
    // 0.8f lies a hair above 1/1.25, so getting -1 takes some tolerance in the rounding.
    EXPECT_EQ(SpriteTextureCache::stepFor(0.8f), -1);
    EXPECT_GE(SpriteTextureCache::scaleOf(SpriteTextureCache::stepFor(3.3f)), 3.3f);
}

TEST_F(SpriteTextureCacheTest, ZoomingRasterisesOnlyAtNewSteps) {
    SpriteTextureCache cache(renderer.get(), info, 64u << 20);
    // Zooming in from 1x to 2x over 60 frames: the first raster, then four steps (1.25^4 > 2).
    for (int frame = 0; frame <= 60; ++frame) {
        cache.beginFrame();
        const float size = 100.f * (1.f + float(frame) / 60.f);
        cache.acquire("test/white", size, size);
    }
    EXPECT_EQ(cache.rasterCount(), 5u);
    for (int frame = 0; frame < 10; ++frame) {
        cache.beginFrame();
        cache.acquire("test/white", 200, 200);
    }
    EXPECT_EQ(cache.rasterCount(), 5u);
}

TEST_F(SpriteTextureCacheTest, ZoomingOutReusesALargerRasterUpToTwiceTheSize) {
    SpriteTextureCache cache(renderer.get(), info, 64u << 20);
    cache.acquire("test/white", 200, 200);
    // 200 was rastered at about 244. On its own, 120 would get 125, and 244 is under twice that,
    // so it is reused; 60 would get 64, which is too far below.
    cache.acquire("test/white", 120, 120);
    EXPECT_EQ(cache.rasterCount(), 1u);
    EXPECT_GE(cache.acquire("test/white", 120, 120).width, 200);
    cache.acquire("test/white", 60, 60);
    EXPECT_EQ(cache.rasterCount(), 2u);
}

TEST_F(SpriteTextureCacheTest, MemoryStaysUnderTheLimitAcrossFrames) {
    // The largest raster, about 244 x 244 at four bytes a pixel, just fits; two of them don't.
    const std::size_t limit = 256u << 10;
    SpriteTextureCache cache(renderer.get(), info, limit);
    for (int frame = 0; frame < 40; ++frame) {
        cache.beginFrame();
        const float size = 20.f + 5.f * float(frame);  // every frame a new step at first
        const bool tall = frame % 2 == 0;              // 40 x 100 natively, drawn in its own shape
        ASSERT_TRUE(
            cache.acquire(tall ? "test/tall" : "test/white", tall ? size * 0.4f : size, size).texture);
        EXPECT_LE(cache.bytes(), limit) << "frame " << frame;
    }
    // More rasters made than held proves that some were evicted.
    EXPECT_GT(cache.rasterCount(), cache.count());
}

// Textures drawn in the current frame are kept even past the limit; evicting them would make
// every frame rasterise them again.
TEST_F(SpriteTextureCacheTest, TexturesOfTheCurrentFrameOutliveTheLimit) {
    SpriteTextureCache cache(renderer.get(), info, 100u << 10);
    cache.beginFrame();
    // Scales 1.5, 1.96 and 2.57 round up to steps 2, 4 and 5, so each size needs its own raster.
    for (float size : {150.f, 151.f * 1.3f, 151.f * 1.7f})
        ASSERT_TRUE(cache.acquire("test/white", size, size).texture);
    EXPECT_EQ(cache.count(), 3u);
    EXPECT_GT(cache.bytes(), cache.byteLimit());
    // The three textures now belong to a past frame, so they may be evicted.
    cache.beginFrame();
    cache.acquire("test/tall", 10, 10);
    EXPECT_LE(cache.bytes(), cache.byteLimit());
}

}  // namespace
}  // namespace platform
