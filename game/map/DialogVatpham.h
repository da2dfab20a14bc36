#pragma once
// On the diamond dialog of map clearing (game manager dialog 15): answers its two buttons,
// "btnYesDialogVatpham" (clear the rubbish for a diamond) and "btnCloseDialogVatpham".
#include "platform/scene/Component.h"
#include "platform/ui/ButtonHandler.h"

namespace game {

class DialogVatpham : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "DialogVatpham"; }
    bool onButton(std::string_view handler, int argument) override;
};

}  // namespace game
