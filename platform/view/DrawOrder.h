#pragma once
// The order in which the scenes' contents are drawn, shared by the renderer and by pointer hit
// tests (the topmost thing under a finger is the one drawn last).
//
// World sprites and world-space canvases sort together: by sorting layer rank, then sorting
// order, then depth (larger z is farther, so drawn first), then tree order (the persistent
// scene's objects before the current scene's). Screen-space canvases come after all of it, by
// sorting layer rank, then order, then tree order; the world's sprites and canvases of the
// "Overlay" layer sort among them (SortingLayers.h).
#include <vector>

#include "platform/scene/Math.h"

namespace platform {

class Canvas;
class Engine;
class GameObject;
class SpriteRenderer;

struct DrawKey {
    int layerRank = 0;
    int order = 0;
    float depth = 0;
    int treeIndex = 0;
};

// True when `a` is drawn before, so under, `b` (tree order left out).
bool drawnBeforeIgnoringTree(const DrawKey& a, const DrawKey& b);

// Where an object is in the world, as its position(), lossyScale() and rotation() would say;
// worked out once per object in the walk, from its parent's.
struct WorldPose {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotationDeg = 0;
};

struct DrawItem {
    DrawKey key;
    const SpriteRenderer* sprite = nullptr;  // a world sprite, or
    const Canvas* canvas = nullptr;          // the root of an interface tree
    WorldPose pose;                          // of the sprite's object
};

class DrawOrder {
public:
    // Everything both scenes show, in drawing order: world sprites (when `withSprites`) and
    // world-space canvases in `world`, screen-space canvases and what the world has on the
    // "Overlay" layer in `screen`. Both are refilled.
    static void collect(Engine& engine, bool withSprites, std::vector<DrawItem>& world,
                        std::vector<DrawItem>& screen);
    // The key of the topmost active sprite of the object or the objects below it; false when
    // there is none.
    static bool topmostSpriteKey(const GameObject& object, DrawKey& out);
    // True when `a` comes before `b` in a walk of the scenes (persistent scene first).
    static bool treeBefore(const GameObject& a, const GameObject& b);
};

}  // namespace platform
