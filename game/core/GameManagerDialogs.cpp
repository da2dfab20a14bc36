// The game manager's dialogs by index and the tutorial pointers they clear.
#include "game/core/GameManagerControll.h"
#include "game/core/Huongdan.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/Until.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/anim/Animator.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

// Writes one static flag shared by the whole game: opening a dialog sets it, and the close routine
// clears it before its wait.
void lockCamera(bool locked) { platform::TouchCameraController::checkCamFollow = locked; }

}  // namespace

// Null covers both an id outside the list and a slot whose object is gone, so callers need a
// single test.
platform::GameObject* GameManagerControll::dialogAt(int id) const {
    if (id < 0 || id >= static_cast<int>(dialog.size())) return nullptr;
    return dialog[static_cast<std::size_t>(id)].get();
}

// A dialog the scene does not have opens nothing, so the farm never locks behind it.
void GameManagerControll::_showDialog(int id) {
    platform::GameObject* d = dialogAt(id);
    if (!d) return;
    d->setActive(true);
    lockCamera(true);
    Until::showPanel = true;
    hidenButton(true);
    // Comes after the dialog is active: on the tutorial's order step this starts a hand that is
    // parented to an object of the interface.
    if (Huongdan::instance) Huongdan::instance->onDialogShown(id);
}

// Here idNhamay picks the dialog and id picks the panel under its first child. Unlike the
// one-index form, it does not report to Huongdan.
void GameManagerControll::_showDialog(int idNhamay, int id) {
    platform::GameObject* d = dialogAt(idNhamay);
    if (!d) return;
    d->setActive(true);
    if (platform::GameObject* panels = d->child(0)) {
        // Hide before show matters when the same panel is opened twice: with idPanelCu and id both
        // 2, child 2 goes off and then on again. In the reverse order it would end up hidden.
        if (platform::GameObject* old = panels->child(idPanelCu)) old->setActive(false);
        if (platform::GameObject* shown = panels->child(id)) shown->setActive(true);
    }
    lockCamera(true);
    Until::showPanel = true;
    hidenButton(true);
    idPanelCu = id;
}

// Only hides the objects. The camera flag, Until::showPanel and the buttons keep their state,
// which delayCloseDialogRoutine resets for a single dialog.
void GameManagerControll::closeAllDialog() {
    for (const Object& d : dialog)
        if (platform::GameObject* o = d.get()) o->setActive(false);
}

void GameManagerControll::delayCloseDialog(platform::GameObject* d, bool checkShowpanel) {
    startRoutine(delayCloseDialogRoutine(Object(d), checkShowpanel));
}

// Works in two halves around the wait: the close animation starts and the camera flag clears at
// once, while the panel flag, the hiding and the buttons follow after kCloseSeconds.
// checkShowpanel is the value Until::showPanel ends with, so true keeps it set.
platform::Routine GameManagerControll::delayCloseDialogRoutine(Object d, bool checkShowpanel) {
    if (platform::GameObject* o = d.get())
        if (auto* anim = o->getComponent<platform::Animator>()) anim->setTrigger("close");
    lockCamera(false);
    co_await platform::WaitSeconds{kCloseSeconds};
    Until::showPanel = checkShowpanel;
    // Looked up again because the dialog may have been destroyed during the wait.
    if (platform::GameObject* o = d.get()) o->setActive(false);
    hidenButton(false);
    if (kc != 0) callLink(links().setBox2DPanelSx, true);
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs || !prefs->checkHuongdan()) co_return;
    // Old pointers go first, then steps 3, 6 and 7 ask for theirs again. At other steps the close
    // just leaves the pointers cleared.
    destroyHand();
    disbaleHandMap();
    switch (prefs->getBuocHuongdan()) {
        case 3:
            huongdantrongcay();
            break;
        case 6:
            huongdansanxuat();
            break;
        case 7:
            huongdanxaynhamay();
            break;
        default:
            break;
    }
}

// --- tutorial pointers ----------------------------------------------------------------------

void GameManagerControll::destroyHand() {
    if (platform::GameObject* h = hand.get()) scene().destroy(h);
    // The countdown panel goes together with the hand, so a caller that only wants the hand gone
    // also closes an open countdown.
    if (platform::GameObject* panel = dialogTime.get()) scene().destroy(panel);
}

// Map pointers are switched off rather than destroyed, because Huongdan turns them on again by
// their index in objHandMap.
void GameManagerControll::disbaleHandMap() {
    for (const Object& pointer : objHandMap)
        if (platform::GameObject* o = pointer.get()) o->setActive(false);
}

// This and the three methods below only forward to Huongdan, and do nothing while it has no
// instance.
void GameManagerControll::loadThoatHD() {
    if (Huongdan::instance) Huongdan::instance->loadThoatHD();
}

void GameManagerControll::huongdantrongcay() {
    if (Huongdan::instance) Huongdan::instance->huongdantrongcay();
}

void GameManagerControll::huongdansanxuat() {
    if (Huongdan::instance) Huongdan::instance->huongdansanxuat();
}

void GameManagerControll::huongdanxaynhamay() {
    if (Huongdan::instance) Huongdan::instance->huongdanxaynhamay();
}

}  // namespace game
