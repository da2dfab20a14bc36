#pragma once
// Draws a DrawList onto an SDL_Renderer: sprites from the sprite texture cache (tinted, turned,
// mirrored, cut by their fill amount), rounded rectangles and texts.
#include <SDL.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteInfo.h"
#include "platform/sdl/SdlGeometry.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SpriteTextureCache.h"

namespace platform {

struct SdlRendererDef {
    std::string artDir;                       // sprite ids name pictures under it
    std::string fontDir;                      // holds DejaVuSans.ttf and DejaVuSans-Bold.ttf
    std::size_t spriteByteLimit = 64u << 20;  // sprite textures
    std::size_t textByteLimit = 8u << 20;     // rendered texts
};

class SdlRenderer {
public:
    // `renderer` stays owned by the caller and must outlive this.
    SdlRenderer(SDL_Renderer* renderer, const SdlRendererDef& def);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the target with the list's clear colour and draws its commands in order; the caller
    // presents. Commands wholly outside the target are skipped before any picture is made, and
    // rows hidden behind later pictures that are opaque across the whole target width (the farm's
    // hills and ground in front of the sky) are not drawn: the picture is the same, filled once.
    void draw(const DrawList& list);

    // Takes pictures rasterised ahead (SpriteTextureCache::prepare), so their first frame is quick.
    void adoptSprites(const std::vector<PreparedSprite>& prepared) { sprites_.adopt(prepared); }

    SdlTextCache& texts() { return texts_; }
    // How many times over the last frame filled the target with sprites and rectangles.
    double lastFill() const { return filled_; }
    const SpriteTextureCache& sprites() const { return sprites_; }
    SpriteInfo& spriteInfo() { return info_; }

private:
    // Screen rows a command may still show in, given what later commands hide.
    struct Rows {
        int top = 0, bottom = 0;  // [top, bottom); empty when wholly hidden
        bool limited = false;     // fewer rows than the command spans
    };

    void drawSprite(const DrawSprite& sprite, const Rows& rows);
    void drawRect(const DrawRect& rect, const Rows& rows);
    void countFill(const RectF& rect, const Rows& rows);
    void applyClip(const DrawClip& clip);
    bool outsideTarget(const RectF& rect, float rotationDeg) const;
    void planRows(const DrawList& list);
    // The rows of [top, bottom) not hidden, from the first to the last of them.
    std::pair<int, int> unhidden(int top, int bottom) const;
    void hide(int top, int bottom);
    // The screen rows the sprite fills opaquely across the whole target width; empty if none.
    std::pair<int, int> opaqueBand(const DrawSprite& sprite);

    SDL_Renderer* renderer_;
    SpriteInfo info_;
    SpriteTextureCache sprites_;
    SdlTextCache texts_;
    GeometryBuffer geometry_;
    int targetW_ = 0, targetH_ = 0;
    std::vector<Rows> rows_;                   // per command of the list being drawn
    std::vector<bool> clipped_;                // per command: under a scroll view's clip
    std::vector<std::pair<int, int>> hidden_;  // sorted, disjoint row ranges
    double filled_ = 0;                        // pixels filled this frame, in target sizes
};

}  // namespace platform
