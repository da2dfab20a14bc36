#pragma once
// A tappable icon of a tray bubble: a tap collects that product of the factory, or the well's
// products for the well's marker.
#include "game/core/TapRule.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace game {

class NhamayControll;
class GiengController;

class MouseDownObjThuhoachNhamay : public platform::Component, public platform::MouseHandler {
public:
    const char* typeName() const override { return "MouseDownObjThuhoachNhamay"; }
    void fields(platform::FieldVisitor& v) override;

    platform::Ref<NhamayControll> nhamayControll;    // the owner: a factory...
    platform::Ref<GiengController> giengController;  // ...or the well
    int id = 0;                                      // the icon's index in the bubble

    void onMouseDown() override;
    void onMouseUp() override;

private:
    TapRule tap_;
};

}  // namespace game
