/*
 * Works out a sprite's unscaled world size; a native size of 250 x 100 gives 2.5 x 1.
 */
#include "platform/view/SpriteRenderer.h"

#include "platform/render/SpriteInfo.h"

namespace platform {

namespace {
constexpr float kPictureUnitsPerWorldUnit = 100;
}

Vec2 SpriteRenderer::worldSize(SpriteInfo* sprites) const {
    // One non-zero side counts as set: {2, 0} is returned unchanged.
    if (size.x != 0 || size.y != 0) return size;
    if (sprites && !sprite.empty())
        if (auto s = sprites->nativeSize(sprite))
            return {s->width / kPictureUnitsPerWorldUnit, s->height / kPictureUnitsPerWorldUnit};
    return {1, 1};
}

}  // namespace platform
