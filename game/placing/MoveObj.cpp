/*
 * Carries one object through a placement: a held press starts two timed routines that end in move
 * mode, drags move the object and pick a target cell, a release glides it there or back, and
 * saveData makes the result permanent. Three cell references drive it: posCurrent is the cell it
 * holds now, postarget the one it would take, posOdl the one it returns to. Trigger callbacks
 * count blocking overlaps and set checkVacham and checkSave, which the release and saveData read.
 * Static flags in Until tell other objects that a move is on, so leaving move mode must reset
 * them.
 */
#include "game/placing/MoveObj.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameManagerControll.h"
#include "game/core/Huongdan.h"
#include "game/core/SetOder.h"
#include "game/core/TutorialSteps.h"
#include "game/core/Until.h"
#include "game/placing/GameManagerPlacing.h"
#include "game/placing/GridCells.h"
#include "game/placing/MouseDownHangrao.h"
#include "game/placing/ObjIdMapPosInstance.h"
#include "game/placing/PlacingRules.h"
#include "game/sound/SoundController.h"
#include "game/state/AnimalPrefs.h"
#include "game/state/GridPrefs.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/anim/Animator.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

constexpr int kSoundConfirm = 4;
// Added to the object's world y by getPosMuiten; kinds other than these get no lift.
constexpr float kMarkerLiftBuilding = 2, kMarkerLiftDecoration = 1;
// Near the screen's edge a carried object pulls the camera along, this share of the screen wide.
constexpr float kEdgeShare = 0.08f;
constexpr float kEdgeSpeed = 4;  // world units a second

// Expects '#' and six hex digits, so the pairs start at 1, 3 and 5: "#FF1717" gives 255, 23, 23
// with full alpha.
platform::Color parseColor(const char* hex) {
    auto byte = [hex](int i) {
        return static_cast<std::uint8_t>(std::stoi(std::string(hex + i, 2), nullptr, 16));
    };
    return {byte(1), byte(3), byte(5), 255};
}

platform::SpriteRenderer* spriteAt(platform::GameObject* o, int i) {
    platform::GameObject* c = o && i < o->childCount() ? o->child(i) : nullptr;
    return c ? c->getComponent<platform::SpriteRenderer>() : nullptr;
}

PlayerPrefsController* prefs() { return PlayerPrefsController::instance; }
// False without preferences or when checkHuongdan() is false, so callers need no check of their
// own.
bool tutorialAt(int step) {
    return prefs() && prefs()->checkHuongdan() && prefs()->getBuocHuongdan() == step;
}

}  // namespace

// The cell references are not visited; start() rebuilds posCurrent and posOdl from idluoinow.
void MoveObj::fields(platform::FieldVisitor& v) {
    v.field("idluoinow", idluoinow);
    v.field("demMove", demMove);
    v.field("dcdat", dcdat);
    v.field("checkMove", checkMove);
    v.object("imgmuiten", imgmuiten);
    v.field("localscale", localscale);
    v.field("checkInstanceObj", checkInstanceObj);
    v.field("coint", coint);
    v.field("gem", gem);
    v.field("checkVacham", checkVacham);
    v.field("checkSave", checkSave);
}

void MoveObj::start() {
    platform::Scene& s = scene();
    // Must come before cellAt, which looks the number up among the children of tfLuoi.
    tfLuoi = s.find("Grounds");
    groupBtnMove = s.root().findInDescendants("groupBtnMove");
    posCurrent = posOdl = cellAt(idluoinow);
    color = parseColor("#FF1717");
    noColor = parseColor("#FFFFFF");
    // A restored fence keeps its variant as its rotation value.
    if (gameObject().tag() != object_tag::kHangraoInstan) localscale = 0;
    boxClick = gameObject().getComponent<platform::Collider2D>();
    loadSpriteAnim();
    // An object already placed is ready here. What follows puts a new purchase straight into move
    // mode, without the long press.
    if (!checkInstanceObj) return;
    _addRigitboby();
    tatBoxClick(false);
    showLuoi(true);
    if (auto* box = boxClick.get()) box->setEnabled(false);
    if (auto* a = anim.get()) a->setBool("move", true);
    demMove = checkMove = true;
    showButtonMove(true);
    if (auto* order = gameObject().getComponent<SetOder>()) order->sortingLayer(SetOder::kMoveLayer);
    setParent(&gameObject());
    if (GameManagerControll* gm = GameManagerControll::instance) gm->moveObj = this;
}

void MoveObj::onDestroy() {
    // Guarded by demMove, so that destroying an idle object does not end the move of another one.
    if (Until::moveObj && demMove) Until::moveObj = false;
    if (effectmove) scene().destroy(effectmove.get());
}

// Null for a number outside the grid, which includes the -1 that idluoinow starts with.
platform::GameObject* MoveObj::cellAt(int n) const {
    platform::GameObject* grid = tfLuoi.get();
    return grid && n >= 0 && n < grid->childCount() ? grid->child(n) : nullptr;
}

PlacedBuilding* MoveObj::building() const { return gameObject().getComponent<PlacedBuilding>(); }

// Fences and roads carry their art on the first child, other kinds on the object itself. Rotating
// a fence replaces that child, so these references must be fetched again afterwards.
void MoveObj::loadSpriteAnim() {
    platform::GameObject* root = &gameObject();
    platform::GameObject* holder =
        isFenceOrRoad(root->tag()) && root->childCount() > 0 ? root->child(0) : root;
    mSprite = spriteAt(holder, 0);
    mSprite2 = spriteAt(holder, 1);
    anim = holder->getComponent<platform::Animator>();
}

platform::Vec2 MoveObj::getPosMuiten() const {
    const platform::Vec3 p = gameObject().position();
    const std::string& tag = gameObject().tag();
    float lift = 0;
    if (tag == object_tag::kChuong || isFactoryTag(tag))
        lift = kMarkerLiftBuilding;
    else if (tag == object_tag::kTrangtri)
        lift = kMarkerLiftDecoration;
    return {p.x, p.y + lift};
}

void MoveObj::showButtonMove(bool check) {
    platform::GameObject* group = groupBtnMove.get();
    if (!group) return;
    const std::string& tag = gameObject().tag();
    // A pen or factory that is already placed cannot be removed: child 0 stays inactive even when
    // the group is shown. A new purchase of the same kind still gets all three buttons.
    const bool noRemove = !checkInstanceObj && (tag == object_tag::kChuong || isFactoryTag(tag));
    for (int i = 0; i < group->childCount() && i < 3; ++i) {
        platform::GameObject* b = group->child(i);
        b->setActive(i == 0 && noRemove ? false : check);
        if (auto* a = b->getComponent<platform::Animator>()) a->setBool("hiden", !check);
    }
}

// --- rigid body ----------------------------------------------------------------------------

void MoveObj::_addRigitboby() {
    // Each drag event comes through here, so an existing body ends the call before the occupants
    // are hidden a second time.
    if (gameObject().getComponent<platform::Rigidbody2D>()) return;
    if (PlacedBuilding* b = building()) b->showOccupants(false);
    gameObject().addComponent<platform::Rigidbody2D>();
}

void MoveObj::_DestroyRigitbody() {
    // Clearing the flag lets the next release drop the body again, unless a drag sets it first.
    delayDestroyRigit = false;
    platform::TouchCameraController::checkCamFollow = false;
    if (auto* body = gameObject().getComponent<platform::Rigidbody2D>()) scene().destroyComponent(body);
}

platform::Routine MoveObj::delayDestroyRigitbody() {
    co_await platform::WaitSeconds{kRigidbodySeconds};
    // onMouseDrag sets the flag, so an object that has been dragged keeps its body, and with it
    // the overlap callbacks, until leaveMoveMode. A press without a drag loses it after half a
    // second.
    if (!delayDestroyRigit) _DestroyRigitbody();
}

// --- press, long press, drag, release -------------------------------------------------------

void MoveObj::onMouseDown() {
    const platform::InputSystem* input = platform::InputSystem::of(scene());
    const platform::Camera* cam = platform::Camera::main(scene());
    if (Until::showPanel || !input || !cam || input->isPointerOverUI()) return;
    const platform::Vec3 p = gameObject().position();
    // The grip offset is taken before the return below, because a press during a move needs a
    // fresh one too. With the object at screen x 300 and the finger at 320, posX is 20, and a drag
    // to 420 puts the object at 400.
    dist = cam->worldToScreen({p.x, p.y});
    posX = input->pointerPosition().x - dist.x;
    posY = input->pointerPosition().y - dist.y;
    if (demMove || Until::moveObj) return;
    // Taken at the press that may start a lift, not at presses made while moving, so it stays the
    // place to return to when dcdat is off.
    if (platform::GameObject* cell = posCurrent.get()) posStart = cell->position();
    checkMouseUpMove = false;
    // While a new purchase waits for its confirm, a long press on another object starts nothing.
    if (!checkInstanceObj && !Until::checkInstanceObj) {
        if (stopdem) stopRoutine(stopdem);
        stopdem = startRoutine(chaydem());
    }
    mouseTime = scene().time();
    vitricu = input->pointerWorldPosition();
    pressScreen_ = input->pointerPosition();
    held_ = true;
}

platform::Routine MoveObj::chaydem() {
    co_await platform::WaitSeconds{kLongPressSeconds};
    const platform::InputSystem* input = platform::InputSystem::of(scene());
    const platform::Camera* cam = platform::Camera::main(scene());
    if (!input || !cam) co_return;
    // The camera pans under a moving finger, keeping the world point under it: how far the finger
    // went is measured on the screen, in world units at the current zoom.
    const platform::Vec2 w = input->pointerWorldPosition(), s = input->pointerPosition();
    // At 100 pixels per unit, a finger that slid 20 pixels has moved 0.2 units, which already
    // cancels the long press.
    const float moved = std::hypot(s.x - pressScreen_.x, s.y - pressScreen_.y) / cam->pixelsPerUnit();
    // A release clears held_, and a new press restarts this routine, so what passes here is one
    // unbroken hold.
    if (!held_ || std::hypot(w.x - vitricu.x, w.y - vitricu.y) >= kHoldDistance || moved >= kHoldDistance ||
        scene().time() - mouseTime <= kLongPressMinSeconds)
        co_return;
    spritesOnLayer(SetOder::kMoveLayer);
    if (platform::GameObject* marker = effectmove.get()) {
        marker->setActive(true);
    } else if (platform::GameObject* templ = imgmuiten.get()) {
        // The second wait starts together with the new marker, and its handle is kept in animMove.
        const platform::Vec2 at = getPosMuiten();
        effectmove = scene().instantiate(*templ, {at.x, at.y, 0}, nullptr);
        animMove = startRoutine(showAnim());
    }
}

platform::Routine MoveObj::showAnim() {
    if (gameObject().tag() == object_tag::kChuong)
        if (GameManagerControll* gm = GameManagerControll::instance) gm->destroyHand();
    co_await platform::WaitSeconds{kEnterMoveSeconds};
    // Set by the release guard. It lasts 1 second, longer than the 0.8 waited here, so a release
    // during the wait is still seen.
    if (checkMouseUpMove) co_return;
    enterMoveMode();
}

// Raises the state that saveData and leaveMoveMode take down again: the grid display, the click
// collider, the animator flags, the sorting layer and the Until flag. A step added here needs its
// counterpart there.
void MoveObj::enterMoveMode() {
    tatBoxClick(false);
    showLuoi(true);
    if (auto* box = boxClick.get()) box->setEnabled(false);
    Until::moveObj = true;
    if (auto* a = anim.get()) {
        a->setBool("move", true);
        a->setBool("put", false);
    }
    checkMove = demMove = true;
    checkVacham = false;
    // Where it stands is a place it may be confirmed on without moving.
    postarget = posCurrent;
    // An object without a cell cannot be confirmed until it has been dropped on one.
    checkSave = posCurrent.get() != nullptr;
    showButtonMove(true);
    if (auto* order = gameObject().getComponent<SetOder>()) order->sortingLayer(SetOder::kMoveLayer);
    if (GameManagerControll* gm = GameManagerControll::instance) {
        gm->moveObj = this;
        gm->objInstance = &gameObject();
    }
}

void MoveObj::onMouseDrag() {
    const platform::InputSystem* input = platform::InputSystem::of(scene());
    const platform::Camera* cam = platform::Camera::main(scene());
    if (Until::showPanel || !input || !cam || input->isPointerOverUI() || !demMove) return;
    platform::TouchCameraController::checkCamFollow = true;
    // Tells delayDestroyRigitbody to leave the body in place after the release.
    delayDestroyRigit = true;
    loadSpriteAnim();
    _addRigitboby();
    checkMove = true;
    if (auto* box = boxClick.get()) box->setEnabled(false);

    const platform::Vec2 finger = input->pointerPosition();
    // The camera moves first, so the conversion below already uses its new position and the object
    // stays under the finger.
    followNearEdge(finger);
    const platform::Vec2 w = cam->screenToWorld({finger.x - posX, finger.y - posY});
    platform::Vec3 p{w.x, w.y, gameObject().position().z};
    gameObject().setPosition(p);
    // The ray looks one unit upwards for a ground collider; a taken cell has its collider off and
    // is passed over. While blocked, or when nothing is hit, postarget keeps the last cell found,
    // and a release still uses that.
    if (!checkVacham)
        if (auto* physics = scene().system<platform::PhysicsWorld>())
            if (auto hit = physics->raycast({p.x, p.y}, {0, 1}, kProbeLength,
                                            platform::layerMask(engine(), {"ground"}))) {
                postarget = &hit->collider->gameObject();
                const platform::Vec3 c = postarget->position();
                // Half-way to the cell: with the finger's point at x 2.0 and the cell at 3.0, the
                // object hangs at 2.5.
                gameObject().setPosition({p.x + (c.x - p.x) * kSnapFactor, p.y + (c.y - p.y) * kSnapFactor,
                                          p.z + (c.z - p.z) * kSnapFactor});
            }
    if (tutorialAt(kStepBuildMill))
        if (GameManagerControll* gm = GameManagerControll::instance) gm->destroyHand();
}

// The camera keeps a carried object in view: near an edge it moves that way.
void MoveObj::followNearEdge(platform::Vec2 finger) {
    platform::Camera* cam = platform::Camera::main(scene());
    if (!cam) return;
    const float w = static_cast<float>(engine().screenWidth()),
                h = static_cast<float>(engine().screenHeight());
    // Measured on the shorter side for both axes: on a 1920 by 1080 screen the margin is 86.4
    // pixels.
    const float margin = kEdgeShare * std::min(w, h);
    platform::Vec2 dir;
    if (finger.x < margin) dir.x = -1;
    if (finger.x > w - margin) dir.x = 1;
    if (finger.y < margin) dir.y = 1;  // screen y runs down
    if (finger.y > h - margin) dir.y = -1;
    if (dir.x == 0 && dir.y == 0) return;
    platform::GameObject& camObj = cam->gameObject();
    const platform::Vec3 c = camObj.position();
    // Scaled by frame time, so the speed does not depend on the frame rate: a frame of 0.05
    // seconds moves the camera 0.2 units.
    const float step = kEdgeSpeed * scene().deltaTime();
    camObj.setPosition({c.x + dir.x * step, c.y + dir.y * step, c.z});
    // Setting the position directly bypasses the pan controller, so it is asked to apply its
    // limits afterwards.
    if (auto* pan = camObj.getComponent<platform::TouchCameraController>()) pan->clamp();
}

void MoveObj::onMouseUp() {
    vitricu = {0, 0};
    held_ = false;
    checkMouseUpMove = false;
    if (demMove) {
        // With dcdat off the object glides back to posStart, and no cell changes hands.
        if (!dcdat) {
            glideTo(posStart);
        } else if (!postarget) {
            // No cell found yet: it stays where it is.
        } else if (checkVacham) {
            engine().log("Va chạm vật => quay về vị trí ban đầu :) ");
            goBack();
            platform::TouchCameraController::checkCamFollow = false;
            startRoutine(changePosZMove());
        } else {
            dropOnTarget();
        }
    } else {
        // An older guard still waiting would clear checkMouseUpMove too early for this release.
        if (guard_) stopRoutine(guard_);
        guard_ = startRoutine(delayCheckMouseUpMove());
        if (stopdem && checkMove) {
            stopRoutine(stopdem);
            if (animMove) stopRoutine(animMove);
            tatBoxClick(true);
            engine().log("tatBoxClick:true");
            if (auto* box = boxClick.get()) box->setEnabled(true);
            Until::moveObj = false;
        }
        // Fetch the sprites before changing their layer: this undoes the raise made by chaydem
        // when the hold did not reach move mode.
        loadSpriteAnim();
        spritesOnLayer("Default");
        if (auto* order = gameObject().getComponent<SetOder>()) order->sortingLayer("Default");
        checkMove = false;
    }
    // The arrow belongs to one press and goes whether or not move mode was reached.
    if (effectmove) {
        scene().destroy(effectmove.get());
        effectmove = nullptr;
    }
    startRoutine(delayDestroyRigitbody());
}

// Requires a postarget, which onMouseUp has checked. The new cell is taken at once, before the
// confirm, so the grid already shows it as occupied.
void MoveObj::dropOnTarget() {
    platform::GameObject* target = postarget.get();
    glideTo(target->position());
    // Skipped when the object lands on the cell it already holds.
    if (posCurrent && posCurrent != postarget) setCellFree(*posCurrent, true);
    setCellFree(*target, false);
    idluoinow = cellNumber(postarget.get());
    posCurrent = postarget;
    // Nothing blocking overlaps it here (or it would have gone back).
    checkSave = true;
    platform::TouchCameraController::checkCamFollow = false;
    startRoutine(delayReload());
    // A placed object keeps posOdl until the confirm. Lifted from cell 4 and dropped on 9, it has
    // idluoinow 9 while posOdl is still 4, which saveData needs as the cell it came from.
    if (checkInstanceObj) posOdl = postarget;
    if (tutorialAt(kStepBuildMill))
        if (Huongdan* hd = Huongdan::instance) hd->huongdanclickdatnha();
}

// Back to where it was last confirmed (a new purchase: its latest drop), and standing there again.
void MoveObj::goBack() {
    platform::GameObject* back = posOdl.get();
    // A purchase that started without a cell and was not yet dropped has nowhere to return to and
    // stays put.
    if (!back) return;
    glideTo(back->position());
    if (posCurrent && posCurrent != posOdl) setCellFree(*posCurrent, true);
    setCellFree(*back, false);
    // The target is reset as well, so that a later confirm does not write the cell of the failed
    // drop.
    posCurrent = postarget = posOdl;
    idluoinow = cellNumber(posOdl.get());
}

void MoveObj::glideTo(platform::Vec3 to) {
    // Keeps the object's own depth; the cell's z is ignored.
    to.z = gameObject().position().z;
    platform::Tweens::of(scene()).moveTo(&gameObject(), to, kGlideSeconds, platform::Ease::Linear);
}

platform::Routine MoveObj::delayCheckMouseUpMove() {
    checkMouseUpMove = true;
    co_await platform::WaitSeconds{kReleaseGuardSeconds};
    checkMouseUpMove = false;
}

platform::Routine MoveObj::changePosZMove() {
    co_await platform::WaitSeconds{kDepthSeconds};
    const platform::Vec3 p = gameObject().position();
    gameObject().setPosition({p.x, p.y, kBlockedDepth});
}

// The 0.4 second wait outlasts the 0.3 second glide, so the order is worked out at the final
// position.
platform::Routine MoveObj::delayReload() {
    co_await platform::WaitSeconds{kReloadSeconds};
    if (auto* order = gameObject().getComponent<SetOder>()) order->reloadOrder();
}

// Empty references are skipped, since an object may lack some of these sprites.
void MoveObj::spritesOnLayer(const std::string& layer) {
    for (platform::SpriteRenderer* s : {mSprite.get(), mSprite2.get(), conSprite.get()})
        if (s) s->sortingLayer = layer;
}

// --- overlaps ---------------------------------------------------------------------------------

void MoveObj::tint(platform::Color c) {
    if (auto* s = mSprite.get()) s->color = c;
}

void MoveObj::onTriggerEnter2D(platform::Collider2D& other) {
    // A count rather than a flag, because several blockers can overlap at once: entering two gives
    // 2, leaving one gives 1, and the place is still blocked.
    if (checkVachamTag(other.gameObject().tag(), gameObject().tag())) ++blockers_;
    // Applies the new count at once instead of waiting for the next stay callback.
    onTriggerStay2D(other);
}

void MoveObj::onTriggerStay2D(platform::Collider2D&) {
    // Overlaps are counted outside move mode too, but tint and checkSave change only during a
    // move.
    if (!checkMove || !demMove) return;
    checkVacham = blockers_ > 0;
    const auto* box = boxClick.get();
    if (checkVacham && (!box || !box->enabled())) {
        tint(color);
        checkSave = false;
    }
}

void MoveObj::onTriggerExit2D(platform::Collider2D& other) {
    // leaveMoveMode sets the count to 0 even if something still overlaps, so a later exit must not
    // take it below zero.
    if (checkVachamTag(other.gameObject().tag(), gameObject().tag())) blockers_ = std::max(0, blockers_ - 1);
    if (!checkMove) return;
    checkVacham = blockers_ > 0;
    const auto* box = boxClick.get();
    // Off the last thing it may not stand on, it is white again at once, not only when it next
    // leaves a grid cell.
    if (!checkVacham && (!box || !box->enabled())) {
        tint(noColor);
        checkSave = true;
    }
}

// --- confirm, remove, rotate ----------------------------------------------------------------

void MoveObj::saveData() {
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* p = prefs();
    if (!p) return;
    // A refused confirm shows the message and changes nothing else: the object stays in move mode,
    // and nothing is charged or recorded.
    if (!postarget || !checkSave) {
        if (gm) {
            const platform::Vec2 centre{static_cast<float>(engine().screenWidth() / 2),
                                        static_cast<float>(engine().screenHeight() / 2)};
            const platform::Camera* cam = platform::Camera::main(scene());
            gm->showObjText(cam ? cam->screenToWorld(centre) : Until::centerCamera(),
                            Until::localized("Không đủ chỗ trống", "There is no space"), true);
        }
        return;
    }
    if (SoundController* sound = SoundController::instance) sound->_playSound(kSoundConfirm);
    const std::string tag = gameObject().tag();
    if (p->checkHuongdan() && tag == object_tag::kMaythucan) {
        if (gm) gm->LevelUp(3);
        p->setBuocHuongdan(kStepProduce);
        if (gm) gm->destroyHand();
    }
    if (tutorialAt(kStepBuildCoop)) {
        p->setBuocHuongdan(kStepFeed);
        if (Huongdan* hd = Huongdan::instance) hd->handOn(kHandTap, scene().findWithTag(object_tag::kChuong));
    }
    tatBoxClick(true);
    showLuoi(false);
    if (auto* box = boxClick.get()) box->setEnabled(true);

    // Read before posOdl is replaced below. A new purchase reports -1, as it comes from no cell.
    const int fromCell = checkInstanceObj ? -1 : cellNumber(posOdl.get());
    // The old record must go before the new one is written: confirming on the same cell would
    // otherwise delete the fresh record.
    removeData();
    const auto* id = gameObject().getComponent<ObjIdMapPosInstance>();
    const int n = id ? id->id : 0;
    const int c = cellNumber(postarget.get());
    // The sign and size of the x scale hold the facing. A fence already has its variant number in
    // localscale.
    if (tag != object_tag::kHangraoInstan) localscale = gameObject().localScale().x;
    // Needed again here, because removeData frees the cell of the last drop, which is usually this
    // one.
    setCellFree(*postarget, false);
    if (checkInstanceObj) {
        p->exceptCoin(coint);
        p->exceptGem(gem);
    }
    // Booking and confirmOnCell both depend on checkInstanceObj, so they must run before
    // leaveMoveMode clears it.
    if (isBuilding(tag)) bookBuilding(n);
    if (PlacedBuilding* b = building()) {
        b->showOccupants(true);
        b->confirmOnCell(fromCell, idluoinow, checkInstanceObj);
    }

    leaveMoveMode();
    posOdl = postarget;
    // Comes after removeData, and uses the cell number read from postarget above.
    saveObjLuoi(*p, tag, n, localscale, c);
    if (auto* order = gameObject().getComponent<SetOder>()) order->reloadOrder();
}

void MoveObj::bookBuilding(int n) {
    // Dereferenced without a check, so preferences must exist; saveData returns early when they do
    // not.
    PlayerPrefsController& p = *prefs();
    const std::string& tag = gameObject().tag();
    if (checkInstanceObj) {
        // Remembered before the flag is set, so nextCopyLevel can tell a first copy from a further
        // one.
        const bool built = getBuildingObj(p, tag, n);
        if (!built) setBuildingObj(p, tag, n, 1);
        const PlacedBuilding* b = building();
        setLevelUnlockObj(p, tag, n,
                          nextCopyLevel(built, getLevelUnlockObj(p, tag, n), b ? b->levelUnlock() : 0));
    }
    if (tag == object_tag::kChuong) {
        const std::string name(templateName(gameObject().name()));
        // The stored record for this template decides about the starter feed, not
        // checkInstanceObj, and it is written before the feed is given.
        if (getLandauxaychuong(p, name)) {
            landauxaychuong(p, name, 1);
            choThucan();
        }
    }
}

// Resets both the object's own state and the shared flags in Until. Afterwards the object counts
// as placed, so a long press can lift it again.
void MoveObj::leaveMoveMode() {
    checkInstanceObj = false;
    if (auto* a = anim.get()) {
        a->setBool("move", false);
        a->setBool("put", true);
    }
    spritesOnLayer("Default");
    if (auto* order = gameObject().getComponent<SetOder>()) order->sortingLayer("Default");
    _DestroyRigitbody();
    // With the body gone, the next move starts its count from zero.
    blockers_ = 0;
    Until::checkInstanceObj = false;
    demMove = checkMove = false;
    Until::moveObj = false;
    showButtonMove(false);
}

int MoveObj::getLevelBuild(int idobj) const {
    // Without preferences the stored level counts as 0, and the result is kLevelsPerCopy alone.
    const PlayerPrefsController* p = prefs();
    return (p ? getLevelUnlockObj(*p, gameObject().tag(), idobj) : 0) + kLevelsPerCopy;
}

void MoveObj::choThucan() {
    if (PlayerPrefsController* p = prefs())
        if (const auto item = starterFeedFor(templateName(gameObject().name())))
            p->addKho(*item, kStarterFeedBags);
}

void MoveObj::removeData() {
    showButtonMove(false);
    // A drop since the last confirm took another cell: it is free again too (confirm takes its
    // target back at once).
    if (posCurrent && posCurrent != posOdl) setCellFree(*posCurrent, true);
    platform::GameObject* old = posOdl.get();
    // Without a confirmed or dropped cell there is no record to delete.
    if (!old) return;
    setCellFree(*old, true);
    // The record is found by cell number, so posOdl must still name the old cell at this point.
    if (PlayerPrefsController* p = prefs()) removeObjLuoi(*p, cellNumber(old));
}

void MoveObj::changRotation() {
    if (gameObject().tag() == object_tag::kHangraoInstan) {
        if (auto* fence = gameObject().getComponent<MouseDownHangrao>()) fence->rotation();
        // The rotation destroyed the child that held the old sprites and animator.
        loadSpriteAnim();
        return;
    }
    const platform::Vec3 s = gameObject().localScale();
    // Only x carries the facing, and saveData stores it as localscale; y and z are set to 1.
    gameObject().setLocalScale({flippedScale(s.x), 1, 1});
}

}  // namespace game
