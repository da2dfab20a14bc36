#pragma once
// Turns what the scenes show into a DrawList: world sprites through the main camera, sorted by
// sorting layer, order and depth; then interface canvases (world-space canvases sort with the
// sprites of their layer, screen-space canvases on top by their sorting order).
#include "platform/render/DrawList.h"
#include "platform/scene/Engine.h"

namespace platform {

class SceneRenderer {
public:
    // Draws the persistent scene's and the current scene's objects.
    static void build(Engine& engine, DrawList& out);
    // Where an object shows on screen (its sprite, its interface rectangle, or a point); for the
    // debugging dump and for tests. Empty when it shows nowhere.
    static RectF screenRect(const GameObject& object);
};

}  // namespace platform
