/*
 * Handles one locked area: its lock sign, its fog, its rubbish and the tap that offers it for
 * sale. A tap leads to LockmapControll's dialog when the player's level suffices, and to a short
 * hint otherwise. Whether the area is open is read from the saved state on each call, so after a
 * purchase loadBoxClick() has to run again for the rubbish to react.
 */
#include "game/map/MouseDownLockmap.h"

#include <string>

#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/map/LockmapControll.h"
#include "game/map/MouseDownRac.h"
#include "game/sound/SoundController.h"
#include "game/state/MapPrefs.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

void MouseDownLockmap::fields(platform::FieldVisitor& v) {
    v.field("idmap", idmap);
    v.field("level", level);
    v.field("coin", coin);
    v.field("click", click);
    v.object("fog", fog);
}

// The child index becomes the rubbish number, and loadracDaxoa() uses the same index to look up
// what was cleared, so the numbering comes first.
void MouseDownLockmap::start() {
    for (int i = 0; i < gameObject().childCount(); ++i)
        if (auto* rac = gameObject().child(i)->getComponent<MouseDownRac>()) rac->idrac = i;
    loadBoxClick();
    startRoutine(loadracDaxoa());
}

// Without saved player data the level counts as not reached.
bool MouseDownLockmap::checkLevel() const {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    return prefs && prefs->getLevel() >= level;
}

bool MouseDownLockmap::isOpen() const {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    return prefs && isLockmapOpen(*prefs, idmap);
}

// Rubbish can be touched only in an open area; while it is locked, taps are left to the area
// itself.
void MouseDownLockmap::loadBoxClick() {
    const bool open = isOpen();
    for (int i = 0; i < gameObject().childCount(); ++i)
        if (auto* box = gameObject().child(i)->getComponent<platform::PolygonCollider2D>())
            box->setEnabled(open);
}

// Hides or shows the sign and the fog only; colliders are switched separately.
void MouseDownLockmap::showLock(bool locked) {
    if (auto* sign = gameObject().getComponent<platform::SpriteRenderer>()) sign->setEnabled(locked);
    if (platform::GameObject* f = fog.get()) f->setActive(locked);
}

platform::Routine MouseDownLockmap::loadracDaxoa() {
    co_await platform::WaitSeconds{kClearedDelay};
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) co_return;
    for (int i = 0; i < gameObject().childCount(); ++i)
        if (getXoarac(*prefs, idmap, i)) scene().destroy(gameObject().child(i));
}

void MouseDownLockmap::_camView() {
    platform::Camera* cam = platform::Camera::main(scene());
    if (!cam) return;
    const platform::Vec3 p = gameObject().position();
    // Only x and y come from the area; the depth is fixed, so the camera does not move into the
    // map's plane.
    platform::Tweens::of(scene()).moveTo(&cam->gameObject(), {p.x, p.y, kCameraDepth}, kCameraSeconds);
}

void MouseDownLockmap::onMouseDown() { tap_.press(scene()); }

void MouseDownLockmap::onMouseUp() {
    // A press that does not end as a tap is ignored, sound included.
    if (!tap_.release(scene())) return;
    if (SoundController::instance) SoundController::instance->_playSound(0);
    if (checkLevel()) {
        // The level doubles as the gem price: an area of level 6 needs player level 6 and costs 6
        // gems besides its gold.
        if (LockmapControll* lockmap = LockmapControll::instance)
            lockmap->showDialogBuy(idmap, coin, level, gameObject().position());
        return;
    }
    // Holds back repeated hints while the cooldown runs; the purchase dialog above is not limited
    // by it.
    if (click) return;
    startRoutine(delayClick());
    GameManagerControll* gm = GameManagerControll::instance;
    const platform::InputSystem* input = platform::InputSystem::of(scene());
    if (!gm || !input) return;
    const std::string n = std::to_string(level);
    gm->showObjText(input->pointerWorldPosition(), Until::localized("Mở khóa cấp " + n, "Unlock level " + n),
                    false);
}

platform::Routine MouseDownLockmap::delayClick() {
    click = true;
    co_await platform::WaitSeconds{kClickCooldown};
    click = false;
}

}  // namespace game
