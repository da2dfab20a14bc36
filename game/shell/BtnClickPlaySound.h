#pragma once
// Gives the button on its object the click sound.
#include "platform/scene/Component.h"

namespace game {

class BtnClickPlaySound : public platform::Component {
public:
    const char* typeName() const override { return "BtnClickPlaySound"; }

    void playSound();
    static constexpr int kClickSound = 22;

protected:
    void onEnable() override;

private:
    bool wired_ = false;
};

}  // namespace game
