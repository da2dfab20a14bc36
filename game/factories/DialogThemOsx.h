#pragma once
// The extra production slot's purchase dialog (dialog 6): its confirm button.
#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace game {

class DialogThemOsx : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "DialogThemOsx"; }
    void fields(platform::FieldVisitor&) override {}
    bool onButton(std::string_view handler, int argument) override;
};

}  // namespace game
