#pragma once
// A picture ready to show at once: what to draw and its art rasterised ahead (on any thread).
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/sdl/SpriteTextureCache.h"

namespace platform {

struct PreparedPicture {
    DrawList list;  // no commands: nothing to show
    std::vector<PreparedSprite> art;
};

}  // namespace platform
