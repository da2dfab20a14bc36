/*
 * Stretches the hand's movement clip every frame so that its far end falls on the first card of
 * the open seed bar. The card's screen centre is turned into a world point and expressed in the
 * hand's own scaled space.
 */
#include "game/core/HandFromSeedCard.h"

#include "game/core/GameManagerControll.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/view/Camera.h"

namespace game {

namespace {
constexpr const char* kMovingHand = "Hand";
constexpr const char* kCards = "Scroll/Content";
}  // namespace

const platform::RectTransform* HandFromSeedCard::firstOpenCard() {
    const GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return nullptr;
    // The first active bar decides: if it has no card, the result is null and later bars are not
    // tried.
    for (const auto& bar : gm->barHatgiong) {
        if (!bar || !bar->activeInHierarchy()) continue;
        const platform::GameObject* cards = bar->find(kCards);
        const platform::GameObject* first = cards ? cards->child(0) : nullptr;
        return first ? first->getComponent<platform::RectTransform>() : nullptr;
    }
    return nullptr;
}

void HandFromSeedCard::start() {
    if (platform::GameObject* hand = gameObject().find(kMovingHand))
        clip_ = platform::Ref<platform::Animator>(hand->getComponent<platform::Animator>());
}

void HandFromSeedCard::lateUpdate() {
    const platform::RectTransform* card = firstOpenCard();
    const platform::Camera* cam = platform::Camera::main(scene());
    platform::Animator* clip = clip_.get();
    if (!card || !cam || !clip) return;
    const platform::RectF r = card->screenRect();
    const platform::Vec2 at = cam->screenToWorld({r.x + r.w / 2, r.y + r.h / 2});
    const platform::Vec3 from = gameObject().position();
    const platform::Vec3 s = gameObject().localScale();
    // A flattened hand cannot be divided by, so the clip keeps its last scale.
    if (s.x == 0 || s.y == 0) return;
    // With the hand at (2, 1) scaled by 2 and the card at (6, 5), the result is (2, 2).
    clip->positionScale = {(at.x - from.x) / s.x, (at.y - from.y) / s.y};
}

}  // namespace game
