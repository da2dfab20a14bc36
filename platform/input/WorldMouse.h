#pragma once
// The first pointer on world objects: onMouseDown to the topmost object under the press, then
// onMouseDrag every frame it is held, and onMouseUp (with onMouseUpAsButton when released over
// it) to that same object, wherever the pointer went.
#include <vector>

#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace platform {

class GameObject;
class WorldPointQuery;

class WorldMouse {
public:
    void press(WorldPointQuery& query, Vec2 world);
    void holdFrame();
    void release(WorldPointQuery* query, Vec2 world);
    // The pointer is gone without a release: onMouseUp only.
    void cancel();

    // The object under a world point that is drawn on top, or none.
    GameObject* topmost(WorldPointQuery& query, Vec2 world);

private:
    Ref<GameObject> target_;
    std::vector<GameObject*> scratch_;
};

}  // namespace platform
