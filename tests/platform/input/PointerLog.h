/*
 * Turns handler calls into text entries in one shared vector, so that a test compares the whole
 * sequence, across objects, with a single expected list. The two logging components differ in the
 * interface they answer and in the word "mouse" that the world one puts before the event.
 * FakeWorld supplies the objects under a world point from a plain list of boxes, so no real
 * colliders are needed. The vector outlives each fixture, so a test has to empty it before it
 * counts on its contents.
 */
#pragma once
// Test components that write the pointer calls they get into a shared log ("Panel.down", ...).
#include <string>
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/input/WorldPointQuery.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSystem.h"

namespace platform::test {

inline std::vector<std::string> pointerLog;

class PointerLog : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    const char* typeName() const override { return "PointerLog"; }
    void onPointerDown(PointerEventData&) override { put("down"); }
    void onPointerUp(PointerEventData&) override { put("up"); }
    void onPointerClick(PointerEventData&) override { put("click"); }
    void onBeginDrag(PointerEventData&) override { put("begin"); }
    void onDrag(PointerEventData&) override { put("drag"); }
    void onEndDrag(PointerEventData&) override { put("end"); }

private:
    void put(const char* what) { pointerLog.push_back(gameObject().name() + "." + what); }
};

class MouseLog : public Component, public MouseHandler {
public:
    const char* typeName() const override { return "MouseLog"; }
    void onMouseDown() override { put("down"); }
    void onMouseDrag() override { put("drag"); }
    void onMouseUp() override { put("up"); }
    void onMouseUpAsButton() override { put("button"); }

private:
    void put(const char* what) { pointerLog.push_back(gameObject().name() + ".mouse" + what); }
};

// Stands in for the physics: boxes in world units (x, y of the bottom left, width, height).
class FakeWorld : public SceneSystem, public WorldPointQuery {
public:
    struct Box {
        // Checked for null at each query, so a box whose reference no longer gives an object is
        // skipped and the list needs no pruning.
        Ref<GameObject> object;
        float x, y, w, h;
    };
    std::vector<Box> boxes;
    // Adds to out in the order of the boxes, without ranking them; choosing the topmost is left to
    // the caller. The left and bottom edges belong to a box, the right and top ones do not, so a
    // box from 0 to 2 holds x 0 but not x 2.
    void objectsAt(Vec2 p, std::vector<GameObject*>& out) override {
        for (const auto& b : boxes)
            if (GameObject* o = b.object.get();
                o && p.x >= b.x && p.x < b.x + b.w && p.y >= b.y && p.y < b.y + b.h)
                out.push_back(o);
    }
};

}  // namespace platform::test
