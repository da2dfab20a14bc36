/*
 * Runs the seed bar. Until::tagOdat selects one of three parallel scroll views and content lists,
 * and every operation works on that selection, so the tag must be set before the dialog is
 * enabled. Enabling refreshes the locks for the player's level; a click on an unlocked seed passes
 * its id on and then asks the bar to close.
 */
#include "game/crops/DialogCaytrong.h"

#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/crops/GameManagerOdat.h"
#include "game/crops/InstaneHatgiong.h"
#include "game/crops/SceneParts.h"
#include "game/state/ObjectTags.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

constexpr float kNudge = 0.01f;
constexpr float kFlingSpeed = 1000, kStepSpeed = 350;
constexpr int kFaceChild = 1, kLockChild = 2;
constexpr int kFirstOdat2Seed = 7, kLastOdat2Seed = 12, kFirstOdat3Seed = 13;

}  // namespace

// Reads the lock state from the scene itself, as unlockItem left it; a button without a lock child
// counts as unlocked.
bool seedButtonLocked(const platform::GameObject& button) {
    const platform::GameObject* lock = childAt(&button, kLockChild);
    return lock && lock->activeInHierarchy();
}

void DialogCaytrong::fields(platform::FieldVisitor& v) {
    v.refs("scrollRect", scrollRect);
    v.objects("tfContent", tfContent);
}

void DialogCaytrong::awake() { instance = this; }

void DialogCaytrong::onDestroy() {
    // The check keeps a newer dialog's registration when an older one is destroyed after it.
    if (instance == this) instance = nullptr;
}

void DialogCaytrong::onEnable() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    unlockItem(prefs->getLevel());
    if (prefs->checkHuongdan())
        if (GameManagerControll* gm = GameManagerControll::instance) gm->destroyHand();
}

// Any tag other than the second and third plot kinds, including the first, selects index 0.
int DialogCaytrong::getIdScrollRect() const {
    return Until::tagOdat == object_tag::kOdat2 ? 1 : Until::tagOdat == object_tag::kOdat3 ? 2 : 0;
}

platform::GameObject* DialogCaytrong::getContent() const {
    const auto i = static_cast<std::size_t>(getIdScrollRect());
    return i < tfContent.size() ? tfContent[i].get() : nullptr;
}

platform::ScrollRect* DialogCaytrong::currentScroll() const {
    const auto i = static_cast<std::size_t>(getIdScrollRect());
    return i < scrollRect.size() ? scrollRect[i].get() : nullptr;
}

// Seed ids run on across the plot kinds, while child indices restart in each content list. On the
// second kind id 9 becomes child 2 (9 - 7); on the third, id 15 becomes child 2 (15 - 13). On the
// first kind the id is the index.
int DialogCaytrong::getIdMapTfContent(int idbtn) const {
    if (Until::tagOdat == object_tag::kOdat2 && idbtn <= kLastOdat2Seed) return idbtn - kFirstOdat2Seed;
    if (Until::tagOdat == object_tag::kOdat3) return idbtn - kFirstOdat3Seed;
    return idbtn;
}

void DialogCaytrong::unlockItem(int level) {
    platform::GameObject* content = getContent();
    if (!content) return;
    // Child 0 is left as authored, and so are children without an InstaneHatgiong.
    for (int i = 1; i < content->childCount(); ++i) {
        platform::GameObject* button = content->child(i);
        const auto* seed = button->getComponent<InstaneHatgiong>();
        if (!seed) continue;
        platform::GameObject* face = childAt(button, kFaceChild);
        platform::GameObject* lock = childAt(button, kLockChild);
        // Each button is first put in the locked state and opened only if the level suffices, so a
        // repeated call gives the right result whatever was shown before. With levelUnlock 5,
        // level 4 stays locked and level 5 opens.
        setActive(face, false);
        setActive(lock, true);
        if (platform::GameObject* label = childAt(lock, 0))
            if (auto* text = label->getComponent<platform::Text>())
                text->text =
                    Until::localized("Mở khóa cấp ", "Unlock Level ") + std::to_string(seed->levelUnlock);
        if (level >= seed->levelUnlock) {
            setActive(face, true);
            setActive(lock, false);
        }
    }
}

void DialogCaytrong::closeDialog() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    GameManagerControll* gm = GameManagerControll::instance;
    // While checkHuongdan() holds the bar stays open, for seed clicks and backdrop presses alike.
    // Without saved preferences it can still close.
    if (!gm || (prefs && prefs->checkHuongdan())) return;
    gm->delayCloseDialog(&gameObject(), false);
}

void DialogCaytrong::btnNext() {
    platform::ScrollRect* s = currentScroll();
    if (!s) return;
    // The position is nudged only when the view is at rest; repeated presses during a fling just
    // renew the speed.
    if (s->velocity.x == 0) {
        const platform::Vec2 p = s->normalizedPosition();
        s->setNormalizedPosition({p.x + kNudge, p.y});
    }
    s->velocity = {-kFlingSpeed, 0};
}

void DialogCaytrong::dragScrollHo(int i) {
    platform::ScrollRect* s = currentScroll();
    if (!s) return;
    const platform::Vec2 p = s->normalizedPosition();
    // Any argument of 1 or more steps forward, 0 or less steps back. The velocity has the opposite
    // sign to the position change because the content slides left as the view advances: for 0 the
    // position drops by 0.01 and the velocity is +350.
    const float dir = i >= 1 ? 1.0f : -1.0f;
    s->setNormalizedPosition({p.x + dir * kNudge, p.y});
    s->velocity = {-dir * kStepSpeed, 0};
}

void DialogCaytrong::btnHatgiongclick(int id) {
    platform::GameObject* content = getContent();
    platform::GameObject* button = childAt(content, getIdMapTfContent(id));
    if (button && seedButtonLocked(*button)) return;
    // The original id is passed on, not the child index, which is only for finding the button.
    hatgiongclick(id);
    closeDialog();
}

bool DialogCaytrong::onButton(std::string_view handler, int argument) {
    if (handler == "btnHatgiongclick")
        btnHatgiongclick(argument);
    else if (handler == "btnNext")
        btnNext();
    else if (handler == "dragScrollHo")
        dragScrollHo(argument);
    else
        return false;
    return true;
}

void DialogCaytrong::onPointerDown(platform::PointerEventData& e) {
    const platform::InputSystem* input = platform::InputSystem::of(scene());
    // Closes only when the topmost hit is the dialog's own object; a press that hits one of its
    // children leaves it open.
    if (input && input->uiHit(e.position) == &gameObject()) closeDialog();
}

}  // namespace game
