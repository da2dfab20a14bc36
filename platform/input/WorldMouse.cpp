/*
 * Picks the topmost world object under a press and keeps it in target_ until release or cancel, so
 * later events go to it without a new pick.
 */
#include "platform/input/WorldMouse.h"

#include <climits>

#include "platform/input/PointerHandlers.h"
#include "platform/input/PointerRouting.h"
#include "platform/input/WorldPointQuery.h"
#include "platform/view/DrawOrder.h"

namespace platform {

namespace {

// An object with no sprite of its own sorts under every sprite, by its depth.
DrawKey pickKey(const GameObject& o) {
    DrawKey k;
    if (DrawOrder::topmostSpriteKey(o, k)) return k;
    return {0, INT_MIN, o.position().z, 0};
}

}  // namespace

GameObject* WorldMouse::topmost(WorldPointQuery& query, Vec2 world) {
    scratch_.clear();
    query.objectsAt(world, scratch_);
    GameObject* best = nullptr;
    DrawKey bestKey;
    for (GameObject* o : scratch_) {
        // An object can appear more than once, for instance with several colliders; a repeat of
        // the current best needs no comparison.
        if (!o || o == best || !o->activeInHierarchy()) continue;
        const DrawKey k = pickKey(*o);
        // The later drawn wins; if neither key comes first, tree order decides.
        const bool above = !best || drawnBeforeIgnoringTree(bestKey, k) ||
                           (!drawnBeforeIgnoringTree(k, bestKey) && DrawOrder::treeBefore(*best, *o));
        if (above) {
            best = o;
            bestKey = k;
        }
    }
    return best;
}

void WorldMouse::press(WorldPointQuery& query, Vec2 world) {
    // The topmost object takes the press even without a MouseHandler, so it shields whatever lies
    // under it.
    target_ = topmost(query, world);
    deliverTo<MouseHandler>(target_.get(), [](MouseHandler& h) { h.onMouseDown(); });
}

void WorldMouse::holdFrame() {
    deliverTo<MouseHandler>(target_.get(), [](MouseHandler& h) { h.onMouseDrag(); });
}

void WorldMouse::release(WorldPointQuery* query, Vec2 world) {
    GameObject* t = target_.get();
    // Cleared before the handlers run, so they find no press still in progress.
    target_.reset();
    if (!t) return;
    // onMouseUp may destroy the object, and t is read again below.
    const auto keep = t->selfShared();
    deliverTo<MouseHandler>(t, [](MouseHandler& h) { h.onMouseUp(); });
    if (query && !t->isDestroyed() && topmost(*query, world) == t)
        deliverTo<MouseHandler>(t, [](MouseHandler& h) { h.onMouseUpAsButton(); });
}

void WorldMouse::cancel() {
    GameObject* t = target_.get();
    target_.reset();
    deliverTo<MouseHandler>(t, [](MouseHandler& h) { h.onMouseUp(); });
}

}  // namespace platform
