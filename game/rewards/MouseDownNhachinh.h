#pragma once
// The main house's tap area: the house is built by the map, so the achievement list's owner
// gives it this component to hear the house's presses and releases.
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace game {

class DialogNhachinh;

class MouseDownNhachinh : public platform::Component, public platform::MouseHandler {
public:
    const char* typeName() const override { return "MouseDownNhachinh"; }
    void fields(platform::FieldVisitor& v) override;

    platform::Ref<DialogNhachinh> dialogNhachinh;

    void onMouseDown() override;
    void onMouseUp() override;
};

}  // namespace game
