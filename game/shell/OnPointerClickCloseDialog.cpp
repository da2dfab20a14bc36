/*
 * Closes a dialog on a click, or drives the guide's chat box. When a speech bubble is set,
 * enabling marks a panel as open, picks a figure and asks the tutorial for its line. A click
 * during the tutorial blinks the bubble and then lets the tutorial act; outside it, the dialog
 * closes with or without the animation.
 */
#include "game/shell/OnPointerClickCloseDialog.h"

#include "game/core/DialogRules.h"
#include "game/core/Huongdan.h"
#include "game/core/Until.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

void show(const platform::Ref<platform::GameObject>& o, bool on) {
    if (platform::GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

void OnPointerClickCloseDialog::onEnable() {
    delayClick = false;
    // Without a speech bubble this is a plain dialog, and the chat set-up is skipped.
    if (!txtChat) return;
    Until::showPanel = true;
    randomNhanvat();
    if (Huongdan::instance) Huongdan::instance->showChatLine(*this);
}

void OnPointerClickCloseDialog::onPointerClick(platform::PointerEventData&) {
    if (delayClick) return;
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // Past chat 2 this click still goes through but later ones are dropped, until the object is
    // enabled again and the flag is cleared.
    if (prefs && prefs->getChat() > 2) delayClick = true;
    if (tutorialRunning()) {
        startRoutine(delayShowTXT());
    } else if (checkDialog) {
        closeDialogLater(*this, dialog.get(), checkCanvas);
    } else {
        show(dialog, false);
    }
}

platform::Routine OnPointerClickCloseDialog::delayShowTXT() {
    show(txtChat, false);
    co_await platform::WaitSeconds{kBubbleSeconds};
    show(txtChat, true);
    // The bubble is active again by now, so the tutorial works on a visible one.
    if (Huongdan::instance) Huongdan::instance->onChatTap(*this);
}

platform::Routine OnPointerClickCloseDialog::delayCloseNVHD() {
    if (platform::GameObject* d = dialog.get())
        if (auto* anim = d->getComponent<platform::Animator>()) anim->setTrigger("hiden");
    show(txtChat, false);
    co_await platform::WaitSeconds{kChatCloseSeconds};
    show(dialog, false);
    // Cleared only after the wait, so the panel still counts as open while the closing animation
    // plays.
    Until::showPanel = false;
}

void OnPointerClickCloseDialog::randomNhanvat() {
    platform::GameObject* d = dialog.get();
    if (!d) return;
    // Both figures are hidden first, or the one from an earlier opening could stay beside the new
    // pick.
    for (int i : {0, 1})
        if (platform::GameObject* figure = d->child(i)) figure->setActive(false);
    if (platform::GameObject* figure = d->child(engine().random().range(0, 2))) figure->setActive(true);
}

}  // namespace game
