#pragma once
// The ready marker over an animal or the pet: a tap collects what it marks.
#include "game/core/TapRule.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace game {

class MouseDownConvat;
class PetsControll;

class MouseDownObjThuhoach : public platform::Component, public platform::MouseHandler {
public:
    const char* typeName() const override { return "MouseDownObjThuhoach"; }
    void fields(platform::FieldVisitor& v) override;

    platform::Ref<MouseDownConvat> mouseDownConvat;  // the animal, or none
    platform::Ref<PetsControll> petsControll;        // the pet, or none

    void onMouseDown() override;
    void onMouseUp() override;

private:
    TapRule tap_;
};

}  // namespace game
