#pragma once
// The move button group "groupBtnMove": remove, rotate and confirm the object being placed.
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/ButtonHandler.h"

namespace game {

class MoveButtons : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "MoveButtons"; }
    bool onButton(std::string_view handler, int argument) override;
};

}  // namespace game
