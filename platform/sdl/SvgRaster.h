#pragma once
// SVG pictures rasterised at a given size. A big picture (a screen-filling background) is
// rasterised in horizontal bands on several threads: each band is the same drawing with its
// root's view box cut down to the band, so the bands join without a seam. Pictures whose root
// size is not plain numbers are rasterised in one piece.
#include <string>

#include "platform/sdl/SdlHandles.h"

namespace platform {

class SvgRaster {
public:
    // The picture at `path` fitted into width x height pixels, as IMG_LoadSizedSVG_RW makes it;
    // nullptr (SDL_GetError says why) when it cannot be read or rasterised. Safe on any thread.
    static SurfacePtr rasterise(const std::string& path, int width, int height);
};

}  // namespace platform
