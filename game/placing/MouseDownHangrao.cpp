/*
 * Swaps the fence's first child for the chosen variant and records its index in idchange and in
 * MoveObj's localscale. Restoring and rotating both go through showVariant, then a delayed routine
 * reloads the sorting order.
 */
#include "game/placing/MouseDownHangrao.h"

#include "game/core/SetOder.h"
#include "game/placing/MoveObj.h"
#include "game/placing/PlacedObjects.h"
#include "game/placing/PlacingRules.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace game {

void MouseDownHangrao::fields(platform::FieldVisitor& v) {
    v.field("objHangrao", objHangrao);
    v.field("idchange", idchange);
}

void MouseDownHangrao::awake() {
    moveObj = gameObject().getComponent<MoveObj>();
    if (gameObject().childCount() > 0) obj = gameObject().child(0);
}

// The fraction is cut off, so 2.7 shows variant 2. With three variants, 3 is refused and the
// present one stays.
void MouseDownHangrao::loadHangrao(float id) {
    const int count = static_cast<int>(objHangrao.size());
    const int variant = static_cast<int>(id);
    if (variant < 0 || variant >= count) {
        engine().log("placing: fence " + gameObject().name() + " has no variant " + std::to_string(variant) +
                     "; it shows variant " + std::to_string(idchange));
        return;
    }
    showVariant(variant);
    startRoutine(delayLoadOrder());
}

void MouseDownHangrao::rotation() {
    const int count = static_cast<int>(objHangrao.size());
    if (count == 0) return;
    showVariant(nextVariant(idchange, count));
    if (MoveObj* m = moveObj.get())
        if (auto* a = m->anim.get()) a->setBool("move", true);
    engine().log("rotation: " + gameObject().tag() + std::to_string(idchange));
    startRoutine(delaySetOrder());
}

// The caller must pass an index inside objHangrao. The old child goes at once, so loadSpriteAnim
// below finds the new variant at index 0.
void MouseDownHangrao::showVariant(int id) {
    if (gameObject().childCount() > 0) scene().destroyImmediate(gameObject().child(0));
    if (obj) scene().destroyImmediate(obj.get());
    platform::GameObject* variant = nullptr;
    if (PlacedObjects* placed = PlacedObjects::instance)
        if (platform::GameObject* templ = placed->variantTemplate(objHangrao[static_cast<std::size_t>(id)]))
            variant = scene().instantiate(*templ, gameObject().position(), &gameObject());
    obj = variant;
    // MoveObj reads the fence's sprites and animator from child 0.
    if (variant) variant->setSiblingIndex(0);
    idchange = id;
    if (MoveObj* m = moveObj.get()) {
        m->loadSpriteAnim();
        // MoveObj::saveData stores this number for a fence, where other kinds store their x scale.
        m->localscale = static_cast<float>(id);
    }
}

// Rotation happens during a move, so the new sprites also need the move layer; delayLoadOrder
// leaves the layer alone.
platform::Routine MouseDownHangrao::delaySetOrder() {
    co_await platform::WaitSeconds{kOrderSeconds};
    if (auto* order = gameObject().getComponent<SetOder>()) {
        order->sortingLayer(SetOder::kMoveLayer);
        order->reloadOrder();
    }
}

platform::Routine MouseDownHangrao::delayLoadOrder() {
    co_await platform::WaitSeconds{kOrderSeconds};
    if (auto* order = gameObject().getComponent<SetOder>()) order->reloadOrder();
}

}  // namespace game
