#pragma once
// Layout of an interface element inside its parent's rectangle, as in common UI toolkits:
// anchors (fractions of the parent), pivot, anchored position and size delta, in canvas units
// (reference pixels), with y pointing UP and the origin at the parent's bottom left. The object's
// local scale scales the element about its pivot (used by pop animations).
#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/ui/RectLayout.h"

namespace platform {

class Canvas;

class RectTransform : public Component {
public:
    const char* typeName() const override { return "RectTransform"; }
    void fields(FieldVisitor& v) override {
        v.field("anchorMin", anchorMin);
        v.field("anchorMax", anchorMax);
        v.field("pivot", pivot);
        v.field("anchoredPosition", anchoredPosition);
        v.field("sizeDelta", sizeDelta);
    }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // This element's rectangle in its canvas's units, origin at the canvas's bottom left, y up.
    RectF canvasRect() const;
    // The same on screen, in pixels with the origin at the top left (through the main camera for
    // world-space canvases).
    RectF screenRect() const;
    // The world point at the centre of the rectangle (for flights towards interface counters).
    Vec2 worldCenter() const;
    // The canvas this element belongs to (the nearest Canvas at or above it).
    Canvas* canvas() const;
    Vec2 size() const;  // the resulting width and height in canvas units

private:
    // Computed afresh on every call: game code moves elements and reads them back within a frame.
    RectLayout layout(const Canvas* root) const;
};

}  // namespace platform
