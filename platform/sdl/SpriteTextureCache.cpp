/*
 * Turns sprite ids and drawn sizes into textures, keeping each raster under its id and a
 * power-of-1.25 scale step. acquire() rounds the drawn size to a step, looks for a cached raster
 * of that step or slightly larger, and otherwise loads a surface, uploads it and stores it.
 * prepare() does the surface half without a renderer, and adopt() later uploads its results under
 * the same keys. The frame counter stamps textures as they are used, so beginFrame() has to run
 * between frames for older ones to become evictable. Ids that fail are remembered and answered
 * with an empty texture.
 */
#include "platform/sdl/SpriteTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <utility>
#include <variant>

#include "platform/sdl/SvgRaster.h"

namespace platform {
namespace {

// stepFor() and scaleOf() must share this base, since a raster is stored by step alone and its
// scale is computed back from it.
constexpr float kStep = 1.25f;
// A zoomed-out view reuses a raster up to this many steps larger (about 2x) instead of making one.
constexpr int kReuseLargerSteps = 3;
// Rasters stop at this side: big backgrounds are stretched past it rather than filling the texture
// memory a weak phone has (and re-rasterising every frame once the cache overflows).
constexpr int kDefaultMaxTextureSide = 2048;

// The longest run of rows that are wholly opaque between their first and last pixel, as
// [top, bottom); empty when there is none.
std::pair<int, int> opaqueRows(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    // Without an alpha mask no pixel can be transparent, so the whole height counts.
    if (f->Amask == 0) return {0, surface->h};
    // The depth is tested first, so a surface refused for it is never locked. An empty range
    // merely claims nothing about opacity.
    if (f->BytesPerPixel != 4 || (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)) return {0, 0};
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    // The first and last pixels are not looked at, and a row of two pixels or fewer has nothing
    // between them and counts as not opaque.
    auto rowOpaque = [&](int y) {
        const auto* row = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 1; x + 1 < surface->w; ++x) {
            Uint32 p = 0;
            std::memcpy(&p, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof p);
            if ((p & f->Amask) != f->Amask) return false;
        }
        return surface->w > 2;
    };
    std::pair<int, int> best{0, 0};
    // Going one row past the end closes a run that reaches the bottom. With 5 rows of which 1 to 3
    // are opaque, row 4 ends the run and best becomes {1, 4}. Of equally long runs the first is
    // kept.
    for (int y = 0, start = 0; y <= surface->h; ++y) {
        if (y < surface->h && rowOpaque(y)) continue;
        if (y - start > best.second - best.first) best = {start, y};
        start = y + 1;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return best;
}

}  // namespace

std::size_t SpriteTextureCache::KeyHash::operator()(KeyView k) const {
    // Steps are negative for pictures drawn smaller than their own size; the offset keeps the
    // usual ones positive before the unsigned cast.
    return std::hash<std::string_view>{}(k.id) * 31u + static_cast<std::size_t>(k.step + 1024);
}

int SpriteTextureCache::stepFor(float scale) {
    // Written as a negation so that NaN also ends here, along with zero and negative scales,
    // before the logarithm.
    if (!(scale > 0)) return 0;
    // The small tolerance keeps an exact step (1.25^k) from rounding up to the next one.
    return static_cast<int>(std::ceil(std::log(scale) / std::log(kStep) - 1e-4f));
}

float SpriteTextureCache::scaleOf(int step) { return std::pow(kStep, static_cast<float>(step)); }

SpriteTextureCache::SpriteTextureCache(SDL_Renderer* renderer, SpriteInfo& info, std::size_t byteLimit)
    : renderer_(renderer), info_(info), maxTextureSide_(kDefaultMaxTextureSide), textures_(byteLimit) {
    SDL_RendererInfo rendererInfo;
    // A reported width of 0 means the renderer names no limit, and the default stays. A renderer
    // can only lower the default, never raise it.
    if (SDL_GetRendererInfo(renderer_, &rendererInfo) == 0 && rendererInfo.max_texture_width > 0)
        maxTextureSide_ =
            std::min({maxTextureSide_, rendererInfo.max_texture_width, rendererInfo.max_texture_height});
}

SpriteTexture SpriteTextureCache::use(Cached& cached) {
    // The stamp protects the texture from eviction for the rest of this frame, while the caller
    // may still be drawing with the raw pointer returned here.
    cached.lastFrame = frame_;
    return {cached.texture.get(), cached.width, cached.height, cached.opaqueTop, cached.opaqueBottom};
}

int SpriteTextureCache::largestStep(const SpriteInfo::Entry& entry, int maxTextureSide) {
    const float longest = std::max(entry.size.width, entry.size.height);
    // stepFor() rounds up, so one step less is sure to stay below the limit. For a side of 100 and
    // a limit of 2048 the ratio 20.48 gives step 14 (2274 pixels), hence 13 (1819 pixels).
    return stepFor(static_cast<float>(maxTextureSide) / longest) - 1;
}

int SpriteTextureCache::stepToDraw(const SpriteInfo::Entry& entry, float drawW, float drawH,
                                   int maxTextureSide) {
    // The more demanding axis decides. A 100x50 picture drawn at 150x60 needs 1.5, which is step 2
    // (scale 1.5625). The sign of a drawn size does not matter.
    const float needed = std::max(std::abs(drawW) / entry.size.width, std::abs(drawH) / entry.size.height);
    return std::min(stepFor(needed), largestStep(entry, maxTextureSide));
}

SpriteTexture SpriteTextureCache::acquire(const std::string& id, float drawW, float drawH) {
    if (failed_.contains(id)) return {};
    const SpriteInfo::Entry& entry = info_.find(id);
    if (!entry.ok()) {
        fail(id, entry.error);
        return {};
    }
    // A PNG has one raster, scaled as drawn.
    if (entry.format == SpriteInfo::Format::Png) {
        if (Cached* hit = textures_.find(KeyView(id, 0))) return use(*hit);
        return rasterise(id, entry, 0);
    }
    const int step = stepToDraw(entry, drawW, drawH, maxTextureSide_);
    const int largest = largestStep(entry, maxTextureSide_);
    // Tries the exact step first, then larger ones: for step 2 it looks at 2, 3, 4 and 5. Smaller
    // rasters are not considered, because they would blur when stretched.
    for (int s = step; s <= std::min(step + kReuseLargerSteps, largest); ++s)
        if (Cached* hit = textures_.find(KeyView(id, s))) return use(*hit);
    return rasterise(id, entry, step);
}

std::vector<PreparedSprite> SpriteTextureCache::prepare(SpriteInfo& info, const DrawList& list) {
    std::vector<PreparedSprite> out;
    for (const DrawCommand& command : list.commands) {
        const auto* s = std::get_if<DrawSprite>(&command);
        if (!s || !(s->dst.w > 0) || !(s->dst.h > 0) || s->tint.a == 0) continue;
        // Only unrotated sprites can be judged by their rectangle; a turned one may reach into the
        // view from outside it.
        const bool outside = s->rotationDeg == 0 && (s->dst.x + s->dst.w < 0 || s->dst.y + s->dst.h < 0 ||
                                                     s->dst.x > static_cast<float>(list.width) ||
                                                     s->dst.y > static_cast<float>(list.height));
        if (outside) continue;
        const SpriteInfo::Entry& entry = info.find(s->sprite);
        if (!entry.ok() || entry.format != SpriteInfo::Format::Svg) continue;
        // No renderer is known here, so the default limit stands in; adopt() drops steps too large
        // for the real one.
        const int step = stepToDraw(entry, s->dst.w, s->dst.h, kDefaultMaxTextureSide);
        // The same sprite at two sizes is rasterised twice only if the sizes fall on different
        // steps.
        const bool have = std::any_of(out.begin(), out.end(), [&](const PreparedSprite& p) {
            return p.id == s->sprite && p.step == step;
        });
        if (have) continue;
        if (SurfacePtr surface = rasterSurface(entry, step))
            out.push_back({s->sprite, step, std::move(surface)});
    }
    return out;
}

void SpriteTextureCache::adopt(const std::vector<PreparedSprite>& prepared) {
    for (const PreparedSprite& p : prepared) {
        const SpriteInfo::Entry& entry = info_.find(p.id);
        // Checking the cache here avoids a second upload of a raster that acquire() has already
        // made.
        if (!entry.ok() || p.step > largestStep(entry, maxTextureSide_) ||
            textures_.find(KeyView(p.id, p.step)))
            continue;
        insert(p.id, entry, p.step, p.surface.get());
    }
}

SurfacePtr SpriteTextureCache::rasterSurface(const SpriteInfo::Entry& entry, int step) {
    SurfacePtr surface;
    if (entry.format == SpriteInfo::Format::Png) {
        surface.reset(IMG_Load(entry.path.c_str()));
    } else {
        const float scale = scaleOf(step);
        // Rounding up keeps the raster from being smaller than the step asks, and the floor of 1
        // keeps a tiny picture from vanishing: 33 units at step -2 (scale 0.64) become 22 pixels.
        const int w = std::max(1, static_cast<int>(std::ceil(entry.size.width * scale)));
        const int h = std::max(1, static_cast<int>(std::ceil(entry.size.height * scale)));
        surface = SvgRaster::rasterise(entry.path, w, h);
    }
    return surface;
}

SpriteTexture SpriteTextureCache::rasterise(const std::string& id, const SpriteInfo::Entry& entry, int step) {
    SurfacePtr surface = rasterSurface(entry, step);
    if (!surface) {
        fail(id, "sprite \"" + id + "\": cannot rasterise " + entry.path + ": " + SDL_GetError());
        return {};
    }
    Cached* cached = insert(id, entry, step, surface.get());
    // A null result was already reported by insert(), so nothing is logged here.
    return cached ? use(*cached) : SpriteTexture{};
}

SpriteTextureCache::Cached* SpriteTextureCache::insert(const std::string& id, const SpriteInfo::Entry& entry,
                                                       int step, SDL_Surface* surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
    if (!texture) {
        fail(id, "sprite \"" + id + "\": cannot make a texture of " + entry.path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    ++rasterCount_;
    const int w = surface->w, h = surface->h;
    // The cost is counted as four bytes per pixel, whatever the surface's own format.
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u;
    const auto [opaqueTop, opaqueBottom] = opaqueRows(surface);
    // The new entry carries the current frame, so the predicate, which names textures still in
    // use, covers it as well.
    return &textures_.insert(Key{id, step}, Cached{std::move(texture), w, h, opaqueTop, opaqueBottom, frame_},
                             bytes, [this](const Cached& c) { return c.lastFrame == frame_; });
}

void SpriteTextureCache::fail(const std::string& id, const std::string& message) {
    // insert() yields true only for a new id, which limits the log to one line per sprite even if
    // several steps fail.
    if (failed_.insert(id).second) SDL_Log("%s; it is not drawn", message.c_str());
}

}  // namespace platform
