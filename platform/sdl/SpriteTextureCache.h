#pragma once
// Sprite pictures as textures, rasterised from SVG at the size they are drawn, in steps of 1.25x
// so a zooming camera re-rasterises a picture only every 25 % of zoom. Pictures are never
// rasterised smaller than drawn, so they stay crisp. Least recently used textures go once the
// memory limit is passed, except those drawn in the current frame.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteInfo.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;  // nullptr when the picture cannot be loaded
    int width = 0, height = 0;       // the raster size
    // Raster rows [opaqueTop, opaqueBottom) are wholly opaque but for their first and last pixel
    // (a picture drawn at a fractional scale only partly covers its last row and column).
    int opaqueTop = 0, opaqueBottom = 0;
};

// A picture rasterised ahead of its first drawing, on any thread, for SpriteTextureCache::adopt.
struct PreparedSprite {
    std::string id;
    int step = 0;
    SurfacePtr surface;
};

class SpriteTextureCache {
public:
    // Rasterises the SVG pictures `list` draws, as acquire() would at its first drawing, without a
    // renderer: safe on another thread while the window is still opening. Pictures that fail are
    // left out (acquire reports them).
    static std::vector<PreparedSprite> prepare(SpriteInfo& info, const DrawList& list);

    SpriteTextureCache(SDL_Renderer* renderer, SpriteInfo& info, std::size_t byteLimit);
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    void beginFrame() { ++frame_; }
    // The picture for drawing at drawW x drawH pixels. A picture that fails to load is reported
    // once through the log and then skipped.
    SpriteTexture acquire(const std::string& id, float drawW, float drawH);
    // Makes textures of prepared pictures (copies: the same pictures may serve another renderer);
    // those this renderer would raster at another size are left out.
    void adopt(const std::vector<PreparedSprite>& prepared);

    // True once the picture failed to load; it is then never tried again.
    bool hasFailed(const std::string& id) const { return failed_.contains(id); }

    std::size_t bytes() const { return textures_.cost(); }
    std::size_t count() const { return textures_.size(); }
    std::size_t byteLimit() const { return textures_.limit(); }
    // How many rasters were made so far: stays put while nothing new is drawn.
    std::size_t rasterCount() const { return rasterCount_; }

    // The scale step at or above `scale`: the raster is scaled by 1.25^step.
    static int stepFor(float scale);
    static float scaleOf(int step);

private:
    struct Key {
        std::string id;
        int step;
    };
    struct KeyView {
        std::string_view id;
        int step;
        KeyView(std::string_view i, int s) : id(i), step(s) {}
        KeyView(const Key& k) : id(k.id), step(k.step) {}  // implicit: the index compares keys and views
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(KeyView k) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(KeyView a, KeyView b) const { return a.step == b.step && a.id == b.id; }
    };
    struct Cached {
        TexturePtr texture;
        int width = 0, height = 0;
        int opaqueTop = 0, opaqueBottom = 0;
        std::uint64_t lastFrame = 0;
    };

    SpriteTexture use(Cached& cached);
    SpriteTexture rasterise(const std::string& id, const SpriteInfo::Entry& entry, int step);
    static int largestStep(const SpriteInfo::Entry& entry, int maxTextureSide);
    // The raster step for drawing at drawW x drawH, no larger than a texture side allows.
    static int stepToDraw(const SpriteInfo::Entry& entry, float drawW, float drawH, int maxTextureSide);
    static SurfacePtr rasterSurface(const SpriteInfo::Entry& entry, int step);
    // nullptr (reported) when no texture can be made of it.
    Cached* insert(const std::string& id, const SpriteInfo::Entry& entry, int step, SDL_Surface* surface);
    void fail(const std::string& id, const std::string& message);

    SDL_Renderer* renderer_;
    SpriteInfo& info_;
    int maxTextureSide_;
    LruCache<Key, Cached, KeyHash, KeyEqual> textures_;
    std::unordered_set<std::string> failed_;
    std::uint64_t frame_ = 1;
    std::size_t rasterCount_ = 0;
};

}  // namespace platform
