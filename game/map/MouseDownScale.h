#pragma once
// A map object that bounces when tapped (the fixed houses): it grows to 1.05 in 0.05 s and
// settles back to 1 in 0.1 s after a 0.1 s pause, keeping a mirrored object mirrored, with
// sound 0. The pet house ("nhapets") then opens the shop on its pets tab (the shop the scene has,
// when `dialogShop` is not set). Taps are ignored during the tutorial.
#include "game/core/TapRule.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace game {

class MouseDownScale : public platform::Component, public platform::MouseHandler {
public:
    const char* typeName() const override { return "MouseDownScale"; }
    void fields(platform::FieldVisitor& v) override;

    float scale = kBounceScale;
    platform::Ref<platform::GameObject> dialogShop;

    void onMouseDown() override;
    void onMouseUp() override;

    // The bounce's target scale for an object of horizontal scale `scaleX`.
    static platform::Vec2 bounceScale(float scaleX, float size);

    static constexpr float kBounceScale = 1.05f;
    static constexpr float kGrowSeconds = 0.05f;
    static constexpr float kPauseSeconds = 0.1f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr int kShopPetsTab = 1;

private:
    void bounce();
    void openPetShop();
    void levelUpForTesting();
    platform::Routine scaleSmall();
    void tweenScaleTo(float seconds);

    TapRule tap_;
};

}  // namespace game
