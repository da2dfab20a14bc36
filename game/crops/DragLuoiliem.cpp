#include "game/crops/DragLuoiliem.h"

#include "game/core/CropLinks.h"
#include "game/core/GameManagerControll.h"
#include "game/crops/GameManagerOdat.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace game {

void DragLuoiliem::fields(platform::FieldVisitor& v) {
    v.field("sinhLuoiliem", sinhLuoiliem);
    v.field("thucan", thucan);
    v.field("tuoinuoc", tuoinuoc);
    v.field("vatpham", vatpham);
    v.field("xoacay", xoacay);
    v.field("idtuita", idtuita);
}

void DragLuoiliem::onDrag(platform::PointerEventData&) {
    platform::Vec2 at = gameObject().position().xy();
    if (const auto* rect = gameObject().getComponent<platform::RectTransform>()) at = rect->worldCenter();
    const platform::Vec3 p{at.x, at.y, 0};
    const CropLinks& links = cropLinks();
    if (thucan) {
        if (links.sinhTuithucan) links.sinhTuithucan(idtuita, p);
    } else if (tuoinuoc) {
        _sinhBinhTuoinuoc(p);
    } else if (vatpham) {
        if (links.sinhVatpham) links.sinhVatpham(idtuita, p);
    } else if (xoacay) {
        _sinhXengxoacay(p);
    } else {
        _sinhluoiliemthuhoach(p);
    }
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (prefs && prefs->checkHuongdan() && !thucan)
        if (GameManagerControll* gm = GameManagerControll::instance) gm->destroyHand();
    if (!thucan) scene().destroy(&toolPanelOrSelf());
}

// One panel yields one tool: the bubble the tool came out of goes with it, or it would stay
// empty over the plot until it times out. A button outside the shown panel goes alone.
platform::GameObject& DragLuoiliem::toolPanelOrSelf() {
    const GameManagerControll* gm = GameManagerControll::instance;
    platform::GameObject* panel = gm ? gm->dialogTime.get() : nullptr;
    return panel && gameObject().isDescendantOf(panel) ? *panel : gameObject();
}

}  // namespace game
