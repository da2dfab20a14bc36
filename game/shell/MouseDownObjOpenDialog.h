#pragma once
// A building on the map that opens its dialog when tapped (the order board refreshes first).
// During the tutorial only the order board opens, and only at the order step.
#include "game/core/TapRule.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace game {

class MouseDownObjOpenDialog : public platform::Component, public platform::MouseHandler {
public:
    const char* typeName() const override { return "MouseDownObjOpenDialog"; }
    void fields(platform::FieldVisitor& v) override {
        v.field("idDialog", idDialog);
        v.field("mouseTime", tap.mouseTime);
        v.field("vitricu", tap.vitricu);
    }

    int idDialog = 0;
    TapRule tap;

    void onMouseDown() override;
    void onMouseUp() override;

    static constexpr int kOrderBoard = 2;
};

}  // namespace game
