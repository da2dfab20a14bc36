#include "game/crops/InstaneHatgiong.h"

#include <cmath>

#include "game/core/Until.h"
#include "game/crops/DialogCaytrong.h"
#include "game/crops/GameManagerOdat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace game {

void InstaneHatgiong::fields(platform::FieldVisitor& v) {
    v.field("vitricu", vitricu);
    v.field("idhatgiong", idhatgiong);
    v.field("levelUnlock", levelUnlock);
    v.ref("scrollRect", scrollRect);
}

void InstaneHatgiong::onPointerDown(platform::PointerEventData& e) {
    vitricu = {e.worldPosition.x, e.worldPosition.y, 0};
}

void InstaneHatgiong::onBeginDrag(platform::PointerEventData& e) {
    if (platform::ScrollRect* s = scrollRect.get()) s->onBeginDrag(e);
}

void InstaneHatgiong::onDrag(platform::PointerEventData& e) {
    platform::ScrollRect* s = scrollRect.get();
    if (s) s->onDrag(e);
    const float d = std::fabs(vitricu.y - e.worldPosition.y);
    if (!pullsSeed(d) || Until::checkInstanHatgiong || seedButtonLocked(gameObject())) return;
    Until::checkInstanHatgiong = true;
    platform::Vec2 at = gameObject().position().xy();
    if (const auto* rect = gameObject().getComponent<platform::RectTransform>()) at = rect->worldCenter();
    _sinhhatgiong({at.x, at.y, 0}, idhatgiong);
    if (s) s->onEndDrag(e);
}

void InstaneHatgiong::onEndDrag(platform::PointerEventData& e) {
    if (platform::ScrollRect* s = scrollRect.get()) s->onEndDrag(e);
}

}  // namespace game
