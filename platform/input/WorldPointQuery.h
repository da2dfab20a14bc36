#pragma once
// What world objects lie under a point, for pointer presses that miss the interface. The scene's
// physics implements it: InputSystem looks it up as a system of its scene
// (scene.system<WorldPointQuery>()), so a physics system that also derives from this class is
// found with no further wiring, and tests can stand in a fake.
#include <vector>

#include "platform/scene/Math.h"

namespace platform {

class GameObject;

class WorldPointQuery {
public:
    virtual ~WorldPointQuery() = default;
    // Appends the objects of every enabled collider containing the world point, in any order.
    virtual void objectsAt(Vec2 world, std::vector<GameObject*>& out) = 0;
};

}  // namespace platform
