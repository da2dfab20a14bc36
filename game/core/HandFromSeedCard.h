#pragma once
// On the planting hand: its drag starts on the open seed bar's first card (the seed the tutorial
// plants, always unlocked) wherever this screen shape puts that card, and ends on the plot the
// hand sits at. The hand's clip moves it from (1, 1) to (0, 0); this scales that to the card.
#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class RectTransform;
}

namespace game {

class HandFromSeedCard : public platform::Component {
public:
    const char* typeName() const override { return "HandFromSeedCard"; }

protected:
    void start() override;
    // After the camera has moved for the frame: the card's place in the world moves with it.
    void lateUpdate() override;

private:
    static const platform::RectTransform* firstOpenCard();

    platform::Ref<platform::Animator> clip_;  // the moving hand's
};

}  // namespace game
