/*
 * Offers its three scene references to the game manager, on waking and again on starting, because
 * the manager may not exist the first time.
 */
#include "game/animals/ChuongField.h"

#include "game/core/GameManagerControll.h"

namespace game {

namespace {

void giveIfEmpty(platform::Ref<platform::GameObject>& slot,
                 const platform::Ref<platform::GameObject>& value) {
    // Filled slots are kept, which makes the second call harmless and lets references set earlier
    // win.
    if (!slot) slot = value;
}

}  // namespace

void ChuongField::fields(platform::FieldVisitor& v) {
    v.object("tfChuong", tfChuong);
    v.object("objDragTuithucan", objDragTuithucan);
    v.object("objTuithucan", objTuithucan);
}

void ChuongField::handOver() const {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    giveIfEmpty(gm->tfChuong, tfChuong);
    giveIfEmpty(gm->objDragTuithucan, objDragTuithucan);
    giveIfEmpty(gm->objTuithucan, objTuithucan);
}

}  // namespace game
