#pragma once
// A rubbish object on a locked map area (a child of its MouseDownLockmap; its rubbish index is
// its child index). Once the area is open, a tap shows the panel of the tool its name asks for;
// dragging that tool over it uses one tool item from the warehouse and clears it, for one
// experience point. Without the tool item the diamond dialog offers to clear it for a diamond.
// The clearing is saved before its animation plays, so a clearing cut short by closing the game
// still counts at the next start.
#include "game/core/TapRule.h"
#include "platform/input/PointerHandlers.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Animator;
}

namespace game {

class MouseDownLockmap;

class MouseDownRac : public platform::Component,
                     public platform::MouseHandler,
                     public platform::TriggerListener {
public:
    const char* typeName() const override { return "MouseDownRac"; }
    void fields(platform::FieldVisitor& v) override;

    platform::Ref<MouseDownLockmap> mouseDownLockmap;
    int idrac = 0;
    int idVpPhamap = 0;  // the tool kind that clears it
    bool vacham = true;  // reacts to an overlapping tool (not for 2 s after a reaction)

    void loadIdvp();
    // Writes this object's clearing record and the experience it gives.
    void saveXoarac();
    // The clearing animation with tool kind `idvp`; the object is gone at its end.
    void startXoarac(int idvp);
    int idmap() const;

    void onMouseDown() override;
    void onMouseUp() override;
    void onTriggerStay2D(platform::Collider2D& other) override;

    static constexpr float kVachamSeconds = 2;
    static constexpr int kClearExp = 1;
    static constexpr float kToolAnimSeconds = 1.2f;
    static constexpr float kFallSeconds = 1;
    static constexpr float kEffectSeconds = 0.7f;
    static constexpr float kMaxAnimDelay = 1.5f;

protected:
    void start() override;

private:
    platform::Routine delayVacham();
    platform::Routine delayXoarac(int idvp);
    platform::Routine delayAnim();
    void setColliderEnabled(bool on);
    platform::Animator* animator() const;

    TapRule tap_;
};

}  // namespace game
