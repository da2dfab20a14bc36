#pragma once
// Draws a DrawList onto an SDL_Renderer: sprites from the sprite texture cache (tinted, turned,
// mirrored, cut by their fill amount), rounded rectangles and texts.
#include <SDL.h>

#include <cstddef>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/SpriteInfo.h"
#include "platform/sdl/SdlGeometry.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SpriteTextureCache.h"

namespace platform {

struct SdlRendererDef {
    std::string artDir;                      // sprite ids name pictures under it
    std::string fontDir;                     // holds DejaVuSans.ttf and DejaVuSans-Bold.ttf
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
    // presents. Commands wholly outside the target are skipped before any picture is made, and so
    // is everything under the last opaque picture that covers the whole target (the farm's ground
    // hides the sky behind it).
    void draw(const DrawList& list);

    SdlTextCache& texts() { return texts_; }
    const SpriteTextureCache& sprites() const { return sprites_; }
    SpriteInfo& spriteInfo() { return info_; }

private:
    void drawSprite(const DrawSprite& sprite);
    void drawRect(const DrawRect& rect);
    void applyClip(const DrawClip& clip);
    bool outsideTarget(const RectF& rect, float rotationDeg) const;
    // The first command that shows: the last opaque sprite covering the whole target, else 0.
    std::size_t firstShown(const DrawList& list);
    bool coversTarget(const DrawSprite& sprite, const SpriteTexture& texture) const;

    SDL_Renderer* renderer_;
    SpriteInfo info_;
    SpriteTextureCache sprites_;
    SdlTextCache texts_;
    GeometryBuffer geometry_;
    int targetW_ = 0, targetH_ = 0;
};

}  // namespace platform
