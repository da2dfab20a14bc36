#pragma once
// A second tap target of a plot (the tall box over a grown crop, the marker over a tree): a press
// or release on it is the plot's own press or release.
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace game {

class OdatControll;

class MouseDownThuhoach : public platform::Component, public platform::MouseHandler {
public:
    const char* typeName() const override { return "MouseDownThuhoach"; }
    void fields(platform::FieldVisitor& v) override;

    platform::Ref<OdatControll> odatControll;

    void onMouseDown() override;
    void onMouseUp() override;
};

}  // namespace game
