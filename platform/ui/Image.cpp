/*
 * Translates the scene file's fill name into the draw list's value and sizes an element to its
 * picture. A bad name is logged from awake(), while fill() quietly treats it as no fill.
 */
#include "platform/ui/Image.h"

#include "platform/render/SpriteInfo.h"
#include "platform/scene/Engine.h"
#include "platform/ui/ObjectPath.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// Leaves `out` untouched for an unknown name; fill() relies on this by setting None beforehand.
bool parseFill(const std::string& name, FillMethod& out) {
    if (name == "none")
        out = FillMethod::None;
    else if (name == "horizontal")
        out = FillMethod::Horizontal;
    else if (name == "vertical")
        out = FillMethod::Vertical;
    else if (name == "radial")
        out = FillMethod::Radial360;
    else
        return false;
    return true;
}
}  // namespace

FillMethod Image::fill() const {
    FillMethod m = FillMethod::None;
    parseFill(fillMethod, m);
    return m;
}

void Image::awake() {
    FillMethod m;
    if (!parseFill(fillMethod, m))
        engine().log(objectPath(gameObject()) + ": Image: fillMethod \"" + fillMethod +
                     "\" is not one of \"none\", \"horizontal\", \"vertical\", \"radial\"; drawn unfilled");
}

void Image::setNativeSize() {
    auto* rt = gameObject().getComponent<RectTransform>();
    SpriteInfo* info = engine().sprites();
    if (!rt || !info || sprite.empty()) return;
    if (auto size = info->nativeSize(sprite)) {
        rt->anchorMax = rt->anchorMin;  // so that the size is the picture's whatever the parent's
        // With equal anchors sizeDelta is the whole size. Under anchors 0 to 1 in a parent 400
        // wide, a picture 64 wide would come out at 464.
        rt->sizeDelta = {size->width, size->height};
    }
}

}  // namespace platform
