#pragma once
// The farewell scene: the app quits 3 s after it starts, whatever the player does.
#include "platform/scene/Component.h"

namespace game {

class Thanks : public platform::Component {
public:
    const char* typeName() const override { return "Thanks"; }
    static constexpr float kQuitSeconds = 3;

protected:
    void start() override;
};

}  // namespace game
