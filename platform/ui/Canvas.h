#pragma once
// The root of an interface tree. Screen-space canvases scale with the screen height (the layout is
// authored for `referenceResolution`); world-space canvases sit in the world at their object's
// position, `unitsPerPixel` world units per canvas unit, drawn with the world's sprites of their
// sorting layer.
//
// A world-space canvas's rectangle is its object's RectTransform size (referenceResolution when it
// has none), placed by that RectTransform's pivot (the centre when none) at the object's position
// and scaled by the object's scale. A canvas inside another canvas's tree is laid out and drawn as
// part of the outer one.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/ui/CanvasMapping.h"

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
        v.field("drawOnTop", drawOnTop);
    }

    std::string renderMode = "screen";  // "screen" or "world"
    std::string sortingLayer = "Canvas";
    int sortingOrder = 0;
    Vec2 referenceResolution{1280, 720};
    float unitsPerPixel = 0.01f;
    // An inner canvas only: its tree draws after the rest of the outer canvas's (a pointer over
    // one entry of a list is not covered by the next entry).
    bool drawOnTop = false;

    bool isWorldSpace() const { return renderMode == "world"; }
    // Screen pixels per canvas unit (screen space), or world units per canvas unit (world space).
    float scaleFactor() const;
    // The canvas rectangle's size in canvas units (screen space: the screen in reference units).
    Vec2 canvasSize() const;

    // Canvas units to screen pixels now (through the main camera for world space).
    CanvasMapping mapping() const;
    // A canvas point in the world (through the main camera for screen space).
    Vec2 canvasToWorld(Vec2 canvasPoint) const;
    // The outermost canvas at or above `object`, the one its layout and drawing belong to.
    static Canvas* rootOf(const GameObject& object);

private:
    Vec2 worldUnitsPerCanvasUnit() const;
    Vec2 worldOrigin() const;  // the world point of canvas point (0, 0)
};

}  // namespace platform
