/*
 * Turns one pointer gesture into either a list scroll or a lifted product. The press records where
 * it began, drags go to the list, and once the vertical distance is large enough
 * Until::checkInstanItemMake switches the gesture over to the product.
 */
#include "game/factories/DragItemMake.h"

#include <cmath>

#include "game/core/Huongdan.h"
#include "game/core/Until.h"
#include "game/factories/GameManagerNhamay.h"
#include "game/factories/ItemMakeBtn.h"
#include "game/factories/LoadDialogNhamay.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace game {

void DragItemMake::fields(platform::FieldVisitor& v) {
    v.ref("loadDialogNhamay", loadDialogNhamay);
    v.field("vitricu", vitricu);
    v.field("idsp", idsp);
    v.ref("scrollRect", scrollRect);
}

void DragItemMake::onPointerDown(platform::PointerEventData& e) {
    vitricu = {e.worldPosition.x, e.worldPosition.y, 0};
    if (LoadDialogNhamay* panel = loadDialogNhamay.get()) panel->btnItemClick(gameObject());
}

void DragItemMake::onBeginDrag(platform::PointerEventData& e) {
    if (platform::ScrollRect* list = scrollRect.get()) list->onBeginDrag(e);
}

void DragItemMake::onDrag(platform::PointerEventData& e) {
    platform::ScrollRect* list = scrollRect.get();
    // Once a product is out, the list must stay still under the finger.
    if (!Until::checkInstanItemMake && list) list->onDrag(e);
    auto* recipe = gameObject().getComponent<ItemMakeBtn>();
    // The same flag prevents a second product from being made by later events of this drag.
    if (Until::checkInstanItemMake || !recipe || recipe->locked()) return;
    // Only height counts, measured from the press: starting at y = 2, a drag to 2.5 still scrolls
    // and 2.6 lifts.
    if (std::fabs(e.worldPosition.y - vitricu.y) <= kLiftDistance) return;
    Until::checkInstanItemMake = true;
    Until::itemMakeBtn = recipe;
    const auto* rect = gameObject().getComponent<platform::RectTransform>();
    const platform::Vec2 at = rect ? rect->worldCenter() : e.worldPosition;
    _sinhObjMake({at.x, at.y, 0}, idsp, idsp);
    // The list gets no more drag events from here on, so its scroll is closed now.
    if (list) list->onEndDrag(e);
    if (loadDialogNhamay) loadDialogNhamay->desTroyInfo();
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (prefs && prefs->checkHuongdan() && Huongdan::instance) Huongdan::instance->disbaleHandMap();
}

void DragItemMake::onEndDrag(platform::PointerEventData& e) {
    if (platform::ScrollRect* list = scrollRect.get()) list->onEndDrag(e);
}

}  // namespace game
