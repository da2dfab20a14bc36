/*
 * Draws one frame from a command list in two passes. draw reads the target size and clears the
 * target, then planRows walks the commands backwards and notes, for sprites and rectangles, which
 * rows later opaque sprites leave visible. The second pass goes forwards and draws, narrowing
 * SDL's clip to those rows where needed. Both passes use the same target size, and rows_ matches
 * the list index by index, so the plan is made anew for each list.
 */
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
    planRows(list);
    filled_ = 0;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& command = list.commands[i];
        const Rows& rows = rows_[i];
        // Clips must run even with no rows, since they change the state for the commands after
        // them; texts are not planned, so their rows say nothing.
        if (rows.top >= rows.bottom && !std::holds_alternative<DrawClip>(command) &&
            !std::holds_alternative<DrawText>(command))
            continue;
        // Only commands outside a scroll view's clip are ever limited, so setting and then
        // dropping the clip rectangle here cannot lose a DrawClip in force.
        if (rows.limited) {
            const SDL_Rect shown{0, rows.top, targetW_, rows.bottom - rows.top};
            SDL_RenderSetClipRect(renderer_, &shown);
        }
        if (const auto* sprite = std::get_if<DrawSprite>(&command))
            drawSprite(*sprite, rows);
        else if (const auto* rect = std::get_if<DrawRect>(&command))
            drawRect(*rect, rows);
        else if (const auto* text = std::get_if<DrawText>(&command))
            texts_.draw(*text);
        else if (const auto* clip = std::get_if<DrawClip>(&command))
            applyClip(*clip);
        if (rows.limited) SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // A list that ends with a clip still enabled must not leave it on the renderer.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::planRows(const DrawList& list) {
    const std::size_t n = list.commands.size();
    // Full rows are the default for what the backward pass skips, such as texts, clipped commands
    // and turned sprites, whose dst is not the area they cover.
    rows_.assign(n, Rows{0, targetH_, false});
    hidden_.clear();
    // Under a scroll view's clip nothing is planned: the clip is the command's own.
    clipped_.assign(n, false);
    bool clip = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (const auto* c = std::get_if<DrawClip>(&list.commands[i])) clip = c->enabled;
        clipped_[i] = clip;
    }
    // Backwards, because only later commands cover earlier ones: hidden_ then holds just what is
    // drawn on top of command i.
    for (std::size_t i = n; i-- > 0;) {
        const auto* s = std::get_if<DrawSprite>(&list.commands[i]);
        const auto* r = std::get_if<DrawRect>(&list.commands[i]);
        if ((!s && !r) || clipped_[i] || (s && s->rotationDeg != 0)) continue;
        const RectF& box = s ? s->dst : r->rect;
        // Rounded outwards so that partly covered rows count: y 10.4 and height 5.2 give [10, 16).
        const int top = std::max(0, static_cast<int>(std::floor(box.y)));
        const int bottom = std::min(targetH_, static_cast<int>(std::ceil(box.y + box.h)));
        if (top >= bottom) continue;  // off the target: skipped when drawn
        const auto [shownTop, shownBottom] = unhidden(top, bottom);
        rows_[i] = Rows{shownTop, shownBottom, shownTop > top || shownBottom < bottom};
        // The rows are settled before the sprite's own band is hidden, or it would hide itself. A
        // wholly hidden sprite stops here, before its texture is asked for.
        if (shownTop >= shownBottom || !s) continue;
        const auto [bandTop, bandBottom] = opaqueBand(*s);
        if (bandTop < bandBottom) hide(bandTop, bandBottom);
    }
}

std::pair<int, int> SdlRenderer::unhidden(int top, int bottom) const {
    // One pass each way is enough because the ranges are sorted and disjoint. With {0,100} and
    // {150,300} hidden, [50,200) shrinks to [100,150); {40,60} inside [0,100) changes nothing, as
    // only the ends move.
    for (const auto& [from, to] : hidden_)
        if (from <= top && top < to) top = to;
    for (auto it = hidden_.rbegin(); it != hidden_.rend(); ++it)
        if (it->first < bottom && bottom <= it->second) bottom = it->first;
    // For a span hidden completely the ends cross: [20,80) under {0,100} gives 100 and 0, returned
    // as the empty [100,100).
    return {top, std::max(top, bottom)};
}

void SdlRenderer::hide(int top, int bottom) {
    hidden_.emplace_back(top, bottom);
    std::sort(hidden_.begin(), hidden_.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& range : hidden_) {
        if (!merged.empty() && range.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, range.second);
        else
            merged.push_back(range);
    }
    hidden_ = std::move(merged);
}

std::pair<int, int> SdlRenderer::opaqueBand(const DrawSprite& s) {
    // A band claimed wrongly would leave out something visible, so any doubt gives an empty one.
    // The tests that need no texture come first.
    if (s.tint.a != 255 || s.fill != FillMethod::None || s.rotationDeg != 0) return {0, 0};
    if (!(s.dst.x <= 0 && s.dst.x + s.dst.w >= static_cast<float>(targetW_))) return {0, 0};
    const SpriteTexture t = sprites_.acquire(s.sprite, s.dst.w, s.dst.h);
    // Two rows are taken off each end below, so five opaque rows leave at least one.
    if (!t.texture || t.width < 3 || t.opaqueBottom - t.opaqueTop < 5) return {0, 0};
    // Two raster pixels in from the opaque part's edges: past the columns the opacity check
    // leaves out, and past the blend of smooth scaling with what lies beyond.
    const float texelW = s.dst.w / static_cast<float>(t.width),
                texelH = s.dst.h / static_cast<float>(t.height);
    // With one raster pixel per screen pixel and a target 800 wide, a picture at x 0 and 800 wide
    // fails, as its trimmed columns start at 2; at x -10 and 820 wide it passes, reaching from -8
    // to 808.
    if (s.dst.x + 2 * texelW > 0 || s.dst.x + s.dst.w - 2 * texelW < static_cast<float>(targetW_))
        return {0, 0};
    const float from = s.dst.y + static_cast<float>(t.opaqueTop + 2) * texelH;
    const float to = s.dst.y + static_cast<float>(t.opaqueBottom - 2) * texelH;
    // Rounded inwards, unlike in planRows, since only rows covered in full may hide others: 12.3
    // to 40.8 gives [13, 40).
    const int top = std::max(0, static_cast<int>(std::ceil(from)));
    const int bottom = std::min(targetH_, static_cast<int>(std::floor(to)));
    return {top, std::max(top, bottom)};
}

// Counts the box within its visible rows even when the sprite is turned or cut by its fill, so the
// sum is an estimate. Covering the lower half of the target adds 0.5.
void SdlRenderer::countFill(const RectF& r, const Rows& rows) {
    if (targetW_ <= 0 || targetH_ <= 0) return;
    const float w = std::min(r.x + r.w, static_cast<float>(targetW_)) - std::max(r.x, 0.f);
    const float h =
        std::min(r.y + r.h, static_cast<float>(rows.bottom)) - std::max(r.y, static_cast<float>(rows.top));
    if (w > 0 && h > 0) filled_ += static_cast<double>(w) * h / (static_cast<double>(targetW_) * targetH_);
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
    // For a 30 by 40 sprite the diagonal is 50 and grow is 10: half the width plus 10 is 25, the
    // circle's radius. Along the longer side the margin is larger than needed, which at worst
    // draws something unseen.
    return r.x + r.w + grow < 0 || r.y + r.h + grow < 0 || r.x - grow > static_cast<float>(targetW_) ||
           r.y - grow > static_cast<float>(targetH_);
}

void SdlRenderer::drawSprite(const DrawSprite& s, const Rows& rows) {
    const float share = shownShare(s);
    // The sizes are tested by negation so that a NaN is dropped too. This comes before acquire, so
    // an unseen sprite asks for no texture.
    if (s.tint.a == 0 || !(s.dst.w > 0) || !(s.dst.h > 0) || share <= 0 ||
        outsideTarget(s.dst, s.rotationDeg))
        return;
    const SpriteTexture t = sprites_.acquire(s.sprite, s.dst.w, s.dst.h);
    if (!t.texture) return;
    countFill(s.dst, rows);

    // The tint goes into the vertices because SDL_RenderGeometry ignores the texture's colour and
    // alpha modulation. A full circle takes the ordinary copy below.
    if (s.fill == FillMethod::Radial360 && share < 1) {
        geometry_.clear();
        appendRadialFill(geometry_, s.dst, share, s.rotationDeg, s.flipX, s.tint);
        SDL_RenderGeometry(renderer_, t.texture, geometry_.vertices.data(),
                           static_cast<int>(geometry_.vertices.size()), geometry_.indices.data(),
                           static_cast<int>(geometry_.indices.size()));
        return;
    }

    SDL_SetTextureColorMod(t.texture, s.tint.r, s.tint.g, s.tint.b);
    SDL_SetTextureAlphaMod(t.texture, s.tint.a);
    SDL_Rect src{0, 0, t.width, t.height};
    SDL_FRect dst{s.dst.x, s.dst.y, s.dst.w, s.dst.h};
    if (s.fill == FillMethod::Horizontal && share < 1) {
        // The cut is rounded to whole raster columns and dst follows the rounded count, so the
        // picture is not stretched: 10 columns at 0.25 give 3, drawn over 0.3 of the width.
        src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(t.width) * share)));
        dst.w = s.dst.w * static_cast<float>(src.w) / static_cast<float>(t.width);
    } else if (s.fill == FillMethod::Vertical && share < 1) {
        src.h = std::max(1, static_cast<int>(std::lround(static_cast<float>(t.height) * share)));
        // Fills from the bottom: of 40 rows at 0.25, rows 30 to 39 are taken, and a dst at y 100,
        // 80 high, becomes y 160, 20 high.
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
    // SDL takes the centre relative to dst. A picture at x 100, 80 wide, cut to a quarter and
    // mirrored, has dst.x 160 and centre -20, still 140 on screen.
    const SDL_FPoint centre{s.dst.x + s.dst.w * 0.5f - dst.x, s.dst.y + s.dst.h * 0.5f - dst.y};
    SDL_RenderCopyExF(renderer_, t.texture, &src, &dst, s.rotationDeg, &centre,
                      s.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlRenderer::drawRect(const DrawRect& r, const Rows& rows) {
    if (r.color.a == 0 || !(r.rect.w > 0) || !(r.rect.h > 0) || outsideTarget(r.rect, 0)) return;
    countFill(r.rect, rows);
    // Corners under half a pixel are drawn square, which needs no vertices.
    if (r.radiusPx < 0.5f) {
        SDL_SetRenderDrawColor(renderer_, r.color.r, r.color.g, r.color.b, r.color.a);
        const SDL_FRect rect{r.rect.x, r.rect.y, r.rect.w, r.rect.h};
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    geometry_.clear();
    appendRoundedRect(geometry_, r.rect, r.radiusPx, r.color);
    SDL_RenderGeometry(renderer_, nullptr, geometry_.vertices.data(),
                       static_cast<int>(geometry_.vertices.size()), geometry_.indices.data(),
                       static_cast<int>(geometry_.indices.size()));
}

}  // namespace platform
