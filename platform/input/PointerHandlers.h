#pragma once
// Pointer events, delivered to the components of the object hit and, when none of them takes
// that kind of event, to the nearest object above it that does (as a tap on a button's label
// reaches the button).
//
// Interface elements (screen- and world-space canvases) are hit first, topmost first; otherwise
// the world's colliders under the pointer get the mouse-style calls of MouseHandler.
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace platform {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;                // screen pixels, origin top left
    Vec2 delta;                   // since the last event of this pointer
    Vec2 pressPosition;           // where it went down
    Vec2 worldPosition;           // `position` through the main camera
    Ref<GameObject> pressObject;  // what received the press
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData&) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData&) = 0;
};
// Press and release on the same element without a drag.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData&) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData&) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData&) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData&) = 0;
};

// World objects with a collider, pressed with the first pointer when it is not over the interface.
// onMouseUp and onMouseDrag go to the object that got onMouseDown, wherever the pointer is.
class MouseHandler {
public:
    virtual ~MouseHandler() = default;
    virtual void onMouseDown() {}
    virtual void onMouseDrag() {}
    virtual void onMouseUp() {}
    virtual void onMouseUpAsButton() {}  // released over the same object
};

}  // namespace platform
