#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

namespace platform {
namespace {

// The shown share of a fill, 0..1; a NaN shows nothing.
float shownShare(const DrawSprite& s) {
    if (s.fill == FillMethod::None) return 1.f;
    return s.fillAmount > 0 ? std::min(s.fillAmount, 1.f) : 0.f;
}

SdlTextDef textDefOf(const SdlRendererDef& def) {
    SdlTextDef text;
    text.fontDir = def.fontDir;
    text.textureByteLimit = def.textByteLimit;
    return text;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const SdlRendererDef& def)
    : renderer_(renderer),
      info_(def.artDir),
      sprites_(renderer, info_, def.spriteByteLimit),
      texts_(renderer, textDefOf(def)) {}

void SdlRenderer::draw(const DrawList& list) {
    sprites_.beginFrame();
    texts_.beginFrame();
    SDL_GetRendererOutputSize(renderer_, &targetW_, &targetH_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, list.clear.r, list.clear.g, list.clear.b, list.clear.a);
    SDL_RenderClear(renderer_);
    const std::size_t first = firstShown(list);
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& command = list.commands[i];
        if (const auto* clip = std::get_if<DrawClip>(&command)) applyClip(*clip);
        else if (i < first) continue;
        else if (const auto* sprite = std::get_if<DrawSprite>(&command)) drawSprite(*sprite);
        else if (const auto* rect = std::get_if<DrawRect>(&command)) drawRect(*rect);
        else if (const auto* text = std::get_if<DrawText>(&command)) texts_.draw(*text);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

std::size_t SdlRenderer::firstShown(const DrawList& list) {
    // Sprites that could hide the whole target by their place alone, in drawing order.
    std::vector<std::size_t> candidates;
    bool clipped = false;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& command = list.commands[i];
        if (const auto* clip = std::get_if<DrawClip>(&command)) clipped = clip->enabled;
        const auto* s = std::get_if<DrawSprite>(&command);
        if (s && !clipped && s->tint.a == 255 && s->fill == FillMethod::None && s->rotationDeg == 0 &&
            s->dst.x <= 0 && s->dst.y <= 0 && s->dst.x + s->dst.w >= static_cast<float>(targetW_) &&
            s->dst.y + s->dst.h >= static_cast<float>(targetH_))
            candidates.push_back(i);
    }
    // The latest one whose picture is opaque there wins; earlier ones are never rasterised for it.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        const auto& s = std::get<DrawSprite>(list.commands[*it]);
        const SpriteTexture t = sprites_.acquire(s.sprite, s.dst.w, s.dst.h);
        if (t.texture && coversTarget(s, t)) return *it;
    }
    return 0;
}

bool SdlRenderer::coversTarget(const DrawSprite& s, const SpriteTexture& t) const {
    if (!t.opaque || t.width < 3 || t.height < 3) return false;
    // Two raster pixels in from each edge: past the border the opacity check leaves out, and
    // past the blend of smooth scaling with it.
    const float inX = 2 * s.dst.w / static_cast<float>(t.width), inY = 2 * s.dst.h / static_cast<float>(t.height);
    return s.dst.x + inX <= 0 && s.dst.y + inY <= 0 && s.dst.x + s.dst.w - inX >= static_cast<float>(targetW_) &&
           s.dst.y + s.dst.h - inY >= static_cast<float>(targetH_);
}

void SdlRenderer::applyClip(const DrawClip& clip) {
    if (!clip.enabled) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Whole pixels that the rectangle covers at least partly, so nothing inside is lost.
    const int x0 = static_cast<int>(std::floor(clip.rect.x)), y0 = static_cast<int>(std::floor(clip.rect.y));
    const int x1 = static_cast<int>(std::ceil(clip.rect.x + clip.rect.w));
    const int y1 = static_cast<int>(std::ceil(clip.rect.y + clip.rect.h));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

bool SdlRenderer::outsideTarget(const RectF& r, float rotationDeg) const {
    // A turned rectangle stays within the circle through its corners.
    const float grow = rotationDeg == 0 ? 0.f : 0.5f * (std::hypot(r.w, r.h) - std::min(r.w, r.h));
    return r.x + r.w + grow < 0 || r.y + r.h + grow < 0 || r.x - grow > static_cast<float>(targetW_) ||
           r.y - grow > static_cast<float>(targetH_);
}

void SdlRenderer::drawSprite(const DrawSprite& s) {
    const float share = shownShare(s);
    if (s.tint.a == 0 || !(s.dst.w > 0) || !(s.dst.h > 0) || share <= 0 || outsideTarget(s.dst, s.rotationDeg)) return;
    const SpriteTexture t = sprites_.acquire(s.sprite, s.dst.w, s.dst.h);
    if (!t.texture) return;

    if (s.fill == FillMethod::Radial360 && share < 1) {
        geometry_.clear();
        appendRadialFill(geometry_, s.dst, share, s.rotationDeg, s.flipX, s.tint);
        SDL_RenderGeometry(renderer_, t.texture, geometry_.vertices.data(), static_cast<int>(geometry_.vertices.size()),
                           geometry_.indices.data(), static_cast<int>(geometry_.indices.size()));
        return;
    }

    SDL_SetTextureColorMod(t.texture, s.tint.r, s.tint.g, s.tint.b);
    SDL_SetTextureAlphaMod(t.texture, s.tint.a);
    SDL_Rect src{0, 0, t.width, t.height};
    SDL_FRect dst{s.dst.x, s.dst.y, s.dst.w, s.dst.h};
    if (s.fill == FillMethod::Horizontal && share < 1) {
        src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(t.width) * share)));
        dst.w = s.dst.w * static_cast<float>(src.w) / static_cast<float>(t.width);
    } else if (s.fill == FillMethod::Vertical && share < 1) {
        src.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(t.height) * share)));
        src.y = t.height - src.h;
        dst.h = s.dst.h * static_cast<float>(src.h) / static_cast<float>(t.height);
        dst.y = s.dst.y + s.dst.h - dst.h;
    }
    if (s.rotationDeg == 0 && !s.flipX) {
        SDL_RenderCopyF(renderer_, t.texture, &src, &dst);
        return;
    }
    // The cut part mirrors about the whole picture's centre and turns about it too.
    if (s.flipX) dst.x = 2 * s.dst.x + s.dst.w - dst.x - dst.w;
    const SDL_FPoint centre{s.dst.x + s.dst.w * 0.5f - dst.x, s.dst.y + s.dst.h * 0.5f - dst.y};
    SDL_RenderCopyExF(renderer_, t.texture, &src, &dst, s.rotationDeg, &centre,
                      s.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::drawRect(const DrawRect& r) {
    if (r.color.a == 0 || !(r.rect.w > 0) || !(r.rect.h > 0) || outsideTarget(r.rect, 0)) return;
    if (r.radiusPx < 0.5f) {
        SDL_SetRenderDrawColor(renderer_, r.color.r, r.color.g, r.color.b, r.color.a);
        const SDL_FRect rect{r.rect.x, r.rect.y, r.rect.w, r.rect.h};
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    geometry_.clear();
    appendRoundedRect(geometry_, r.rect, r.radiusPx, r.color);
    SDL_RenderGeometry(renderer_, nullptr, geometry_.vertices.data(), static_cast<int>(geometry_.vertices.size()),
                       geometry_.indices.data(), static_cast<int>(geometry_.indices.size()));
}

}  // namespace platform
