#pragma once
// The root of an interface tree. Screen-space canvases scale with the screen height (the layout is
// authored for `referenceResolution`); world-space canvases sit in the world at their object's
// position, `unitsPerPixel` world units per canvas unit, drawn with the world's sprites of their
// sorting layer.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {

class Canvas : public Component {
public:
    const char* typeName() const override { return "Canvas"; }
    void fields(FieldVisitor& v) override {
        v.field("renderMode", renderMode);
        v.field("sortingLayer", sortingLayer);
        v.field("sortingOrder", sortingOrder);
        v.field("referenceResolution", referenceResolution);
        v.field("unitsPerPixel", unitsPerPixel);
    }

    std::string renderMode = "screen";  // "screen" or "world"
    std::string sortingLayer = "Canvas";
    int sortingOrder = 0;
    Vec2 referenceResolution{1280, 720};
    float unitsPerPixel = 0.01f;

    bool isWorldSpace() const { return renderMode == "world"; }
    // Screen pixels per canvas unit (screen space), or world units per canvas unit (world space).
    float scaleFactor() const;
    // The canvas rectangle's size in canvas units (screen space: the screen in reference units).
    Vec2 canvasSize() const;
};

}  // namespace platform
