#pragma once
// The plot purchase dialog's buttons: "btnYesMoOdatClick" buys the plot on sale, and
// "btnNoMoodatClick" (its close button and dim background) puts it back on sale.
#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace game {

class DialogMokhoaOdat : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "DialogMokhoaOdat"; }
    bool onButton(std::string_view handler, int argument) override;
};

}  // namespace game
