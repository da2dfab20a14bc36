/*
 * Clears rubbish in two separate steps, a tap and a tool overlap, which both publish this object
 * in `GameManagerControll::mouseDownRac` and refresh the tool kind from its name. The tap only
 * brings up the tool panel. The overlap checks the tool, then the stock, and then saves, pays and
 * animates in that order. `vacham` keeps a tool that stays over the object from starting the work
 * again, and the routine `delayXoarac` ends by destroying the object.
 */
#include "game/map/MouseDownRac.h"

#include <cassert>

#include "game/core/CarriedItem.h"
#include "game/core/GameManagerControll.h"
#include "game/core/SubsystemLinks.h"
#include "game/map/GameManagerMap.h"
#include "game/map/LockmapControll.h"
#include "game/map/MouseDownLockmap.h"
#include "game/map/RubbishTools.h"
#include "game/sound/SoundController.h"
#include "game/state/MapPrefs.h"
#include "game/state/ObjectTags.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

constexpr int kTapSound = 0, kFellSound = 19, kStoneSound = 20, kClearSound = 18;
constexpr int kStoneEffect = 4, kClearEffect = 0;
constexpr std::string_view kToolTag = follower_tag::kVatpham;

void playSound(int index) {
    if (SoundController* sound = SoundController::instance) sound->_playSound(index);
}

}  // namespace

void MouseDownRac::fields(platform::FieldVisitor& v) {
    v.ref("mouseDownLockmap", mouseDownLockmap);
    v.field("idrac", idrac);
    v.field("idVpPhamap", idVpPhamap);
    v.field("vacham", vacham);
}

void MouseDownRac::start() {
    if (animator()) startRoutine(delayAnim());
}

// The picture sways on a child so the collider's object stands still; an animator on the object
// itself still counts.
platform::Animator* MouseDownRac::animator() const {
    return gameObject().getComponentInChildren<platform::Animator>(true);
}

// The link to the area has to be set before this is called. Where asserts are compiled out, a
// missing link yields area 0, so a clearing would be recorded under that area.
int MouseDownRac::idmap() const {
    const MouseDownLockmap* area = mouseDownLockmap.get();
    assert(area && "a rubbish object must sit under a locked map area");
    return area ? area->idmap : 0;
}

void MouseDownRac::loadIdvp() { idVpPhamap = toolKindOfName(gameObject().name()); }

void MouseDownRac::saveXoarac() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    xoarac(*prefs, idmap(), idrac);
    // Written with the clearing and its payment, not when the pop-up shows.
    prefs->addExp(kClearExp);
}

void MouseDownRac::startXoarac(int idvp) { startRoutine(delayXoarac(idvp)); }

void MouseDownRac::setColliderEnabled(bool on) {
    if (auto* box = gameObject().getComponent<platform::PolygonCollider2D>()) box->setEnabled(on);
}

void MouseDownRac::onMouseDown() { tap_.press(scene()); }

// The kind is read from the name again on each tap, so the panel does not depend on the value
// stored in the scene.
void MouseDownRac::onMouseUp() {
    if (!tap_.release(scene())) return;
    playSound(kTapSound);
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    gm->mouseDownRac = this;
    loadIdvp();
    _sinhCVPhamap(&gameObject(), idVpPhamap);
}

// Overlap is reported repeatedly while the tool stays on the object, so `vacham` must gate
// everything below. The pause starts before the tool is checked: a wrong tool also costs the two
// seconds.
void MouseDownRac::onTriggerStay2D(platform::Collider2D& other) {
    if (other.gameObject().tag() != kToolTag || !vacham) return;
    startRoutine(delayVacham());
    const CarriedItem* tool = carriedItemOf(other);
    // The carried number is compared as a tool kind from 0 to 3. The warehouse id is a different
    // number and is looked up further down for the stock.
    if (!tool || !checkMapIdvpName(tool->carriedItem(), gameObject().name())) return;
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs) return;
    gm->mouseDownRac = this;
    loadIdvp();
    const int item = toolItemOfName(gameObject().name(), toolItemIds(*gm));
    // With no stock left nothing is saved or removed here.
    if (prefs->getVpKho(item) <= 0) {
        // The tool stops reacting; the dialog offers the diamond instead.
        if (auto* circle = other.gameObject().getComponent<platform::CircleCollider2D>())
            circle->setEnabled(false);
        showDialogBuyVatpham(idVpPhamap);
        return;
    }
    // The record goes first, then the payment, then the animation, which takes 1.7 s and could be
    // cut short. Starting the animation first would risk showing a clearing that was not stored.
    saveXoarac();
    prefs->removeVpKho(item, 1);
    startXoarac(idVpPhamap);
}

platform::Routine MouseDownRac::delayVacham() {
    vacham = false;
    co_await platform::WaitSeconds{kVachamSeconds};
    vacham = true;
}

// Runs on a fixed timeline. At 0 s the tool picture appears and a tree starts to fall; at 1 s come
// the sound and effect; at 1.7 s the harvest link is called and the object goes. The tool picture
// is a separate object with its own 1.2 s life, so it is gone before the rubbish is.
platform::Routine MouseDownRac::delayXoarac(int idvp) {
    const LockmapControll* lockmap = LockmapControll::instance;
    // A kind without an entry, or with an empty one, just skips the tool picture; the clearing
    // still runs to its end.
    if (lockmap && idvp >= 0 && idvp < static_cast<int>(lockmap->animvatpham.size()))
        if (const platform::GameObject* anim = lockmap->animvatpham[static_cast<std::size_t>(idvp)].get())
            scene().destroy(scene().instantiate(*anim, gameObject().position()), kToolAnimSeconds);
    // Switched off at once so the polygon takes no further hits while the animation plays.
    setColliderEnabled(false);
    const std::string name = gameObject().name();
    if (isTreeName(name)) {
        playSound(kFellSound);
        if (platform::Animator* fall = animator()) fall->setTrigger("caydo");
    }
    co_await platform::WaitSeconds{kFallSeconds};
    GameManagerControll* gm = GameManagerControll::instance;
    playSound(isStoneName(name) ? kStoneSound : kClearSound);
    if (gm) gm->playEff(isStoneName(name) ? kStoneEffect : kClearEffect, gameObject().position());
    co_await platform::WaitSeconds{kEffectSeconds};
    // The link receives a pointer to this object, so it has to be called before the destroy.
    callLink(links().sinhObjThuhoach, &gameObject(), 0, std::string(object_tag::kRac));
    scene().destroy(&gameObject());
}

// Each object waits its own random time, up to 1.5 s, so that neighbours do not sway in step.
// `start` has already made sure there is an animator; it is looked up again after the wait because
// it may have gone by then.
platform::Routine MouseDownRac::delayAnim() {
    animator()->setEnabled(false);
    co_await platform::WaitSeconds{engine().random().rangeFloat(0, kMaxAnimDelay)};
    if (platform::Animator* a = animator()) a->setEnabled(true);
}

}  // namespace game
