#pragma once
// One walk over a canvas's tree, shared by drawing and by pointer hit tests so that both see the
// same rectangles: each active object once, parents first, in tree order (later draws on top),
// with its rectangle laid out from its parent's in the same pass. An inner canvas set to draw on
// top is walked after the rest of the tree, laid out and clipped where it stands.
#include "platform/render/DrawList.h"

namespace platform {

class Canvas;
class GameObject;

struct InterfaceNode {
    GameObject* object = nullptr;
    RectF screen;  // the element's rectangle in pixels
    RectF clip;    // the scroll viewports around it, intersected (when clipped)
    bool clipped = false;
    float alpha = 1;             // the enclosing groups' alphas multiplied
    bool blocksRaycasts = true;  // no enclosing group lets the pointer through
    bool pressed = false;        // a pressed button: its own graphic is drawn tinted
    float pixelsPerUnit = 1;     // screen pixels per canvas unit here
    float rotationDeg = 0;       // clockwise on screen, from the elements' own turns
};

class InterfaceVisitor {
public:
    virtual ~InterfaceVisitor() = default;
    virtual void visit(const InterfaceNode& node) = 0;
};

class InterfaceWalk {
public:
    // `pressFeedback` shrinks pressed buttons a little, for drawing; hit tests go without it so a
    // press near a button's edge still ends on the button.
    static void walk(const Canvas& canvas, bool pressFeedback, InterfaceVisitor& visitor);
};

RectF intersectRects(const RectF& a, const RectF& b);

}  // namespace platform
