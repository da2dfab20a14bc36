/*
 * Runs the tool side of clearing rubbish through the references held by the single game manager. A
 * panel or a dragged tool is cloned from its template, remembered in the manager and replaced by
 * the next one, so one of each is tracked at a time. The diamond dialog takes its target from
 * `mouseDownRac`, which must be set before the confirm button is pressed and is emptied once the
 * clearing is paid for.
 */
#include "game/map/GameManagerMap.h"

#include <cstddef>
#include <string>

#include "game/core/CarriedItem.h"
#include "game/core/DialogKcConfirm.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/map/MouseDownRac.h"
#include "game/state/MapPrefs.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

// Null for a missing object or too few children, so the lookups below can be chained without
// checks in between.
platform::GameObject* childAt(platform::GameObject* o, int i) {
    return o && i < o->childCount() ? o->child(i) : nullptr;
}

template <class T>
T* componentAt(platform::GameObject* o) {
    return o ? o->getComponent<T>() : nullptr;
}

// Null when the kind has no entry in the picture list; callers then keep the template's own
// picture.
const std::string* toolSprite(const GameManagerControll& gm, int kind) {
    if (kind < 0 || static_cast<std::size_t>(kind) >= gm.spVatpham.size()) return nullptr;
    return &gm.spVatpham[static_cast<std::size_t>(kind)];
}

platform::GameObject* clone(GameManagerControll& gm, const platform::Ref<platform::GameObject>& templ,
                            platform::Vec3 at, platform::GameObject* parent = nullptr) {
    const platform::GameObject* t = templ.get();
    return t ? gm.scene().instantiate(*t, at, parent) : nullptr;
}

// Relies on the template's child order: child 0 of the button carries the picture and child 1 the
// count. A part that is missing is skipped.
void fillToolButton(GameManagerControll& gm, platform::GameObject* button, int kind, int count) {
    if (auto* drag = componentAt<CarriedItem>(button)) drag->setCarriedItem(kind);
    if (auto* image = componentAt<platform::Image>(childAt(button, 0)))
        if (const std::string* sprite = toolSprite(gm, kind)) image->sprite = *sprite;
    if (auto* text = componentAt<platform::Text>(childAt(button, 1))) text->text = std::to_string(count);
}

}  // namespace

ToolItemIds toolItemIds(const GameManagerControll& gm) {
    return {.idXeng = gm.idXeng, .idThuocno = gm.idThuocno, .idCua = gm.idCua, .idKeo = gm.idKeo};
}

// The kind chooses the picture and the carried tool, while the count shown is looked up by the
// rubbish object's name.
void _sinhCVPhamap(platform::GameObject* obj, int idvatpham) {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm || !obj) return;
    // The old panel goes first, even when no new one can be made, so two panels never stand
    // together.
    if (platform::GameObject* old = gm->dialogTime.get()) gm->scene().destroy(old);
    platform::Vec3 at = obj->position();
    if (isTreeName(obj->name())) at.y += kTreePanelLift;
    platform::GameObject* panel = clone(*gm, gm->cvPhamap, at, obj);
    gm->dialogTime = panel;
    if (!panel) return;
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    const int count = prefs ? prefs->getVpKho(toolItemOfName(obj->name(), toolItemIds(*gm))) : 0;
    fillToolButton(*gm, childAt(panel, 0), idvatpham, count);
    // The timed removal is tied to this panel; replacing it sooner goes through `dialogTime`.
    gm->scene().destroy(panel, kToolPanelLife);
    // Under a mirrored rubbish object the panel takes the mirror too, as the tools expect.
    const float size = Until::getSize();
    const platform::Vec3 s = panel->localScale();
    panel->setLocalScale({s.x * size * obj->localScale().x, s.y * size, s.z});
}

void _sinhVatpham(int idvatpham, platform::Vec3 pos) {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    if (platform::GameObject* old = gm->vatpham.get()) gm->scene().destroy(old);
    platform::TouchCameraController::checkCamFollow = true;
    platform::GameObject* tool = clone(*gm, gm->objVatpham, pos);
    gm->vatpham = tool;
    if (!tool) return;
    if (auto* follower = tool->getComponent<CarriedItem>()) follower->setCarriedItem(idvatpham);
    if (auto* sprite = tool->getComponentInChildren<platform::SpriteRenderer>())
        if (const std::string* picture = toolSprite(*gm, idvatpham)) sprite->sprite = *picture;
}

// The tool kind is not used: the dialog is the same for each kind, and the rubbish to clear comes
// from `mouseDownRac`.
void showDialogBuyVatpham(int /*idvp*/) {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm || gm->dialog.size() <= kDialogBuyVatpham) return;
    // Without the dialog nothing opens, so the farm is not left locked behind it.
    platform::GameObject* d = gm->dialog[kDialogBuyVatpham].get();
    if (!d) return;
    Until::showPanel = true;
    d->setActive(true);
}

void btnCloseDialogVatpham(platform::GameObject* dialog) {
    if (GameManagerControll* gm = GameManagerControll::instance) gm->delayCloseDialog(dialog, false);
}

// Checks the balance, asks for confirmation, then saves, pays and starts the clearing in that
// order. With no diamonds it shows a message and leaves the dialog open.
void btnYesDialogVatpham(platform::GameObject* dialog) {
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs) return;
    if (prefs->getDiamod() <= 0) {
        gm->showObjText(Until::centerCamera(), Until::localized("Không đủ kim cương", "Not enough diamod"),
                        true);
        return;
    }
    // Without a rubbish object on record nothing is paid and the dialog just closes.
    if (auto* rac = dynamic_cast<MouseDownRac*>(gm->mouseDownRac.get())) {
        // A false answer stops here with nothing taken. The callback runs this whole function
        // again, so the balance and the target are checked afresh; the dialog is held by
        // reference, as it may be gone by then.
        if (!DialogKcConfirm::ask(
                1, [d = platform::Ref<platform::GameObject>(dialog)] { btnYesDialogVatpham(d.get()); }))
            return;
        rac->saveXoarac();
        prefs->exceptDiamod(1);
        rac->startXoarac(rac->idVpPhamap);
        // The dialog takes half a second to close: a second press meanwhile must not pay again.
        gm->mouseDownRac = nullptr;
    }
    gm->delayCloseDialog(dialog, false);
}

}  // namespace game
