#pragma once
// What the interface draws and what the pointer can hit: the base of Image and Text.
#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

namespace platform {

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

protected:
    void graphicFields(FieldVisitor& v) {
        v.field("color", color);
        v.field("raycastTarget", raycastTarget);
    }
};

}  // namespace platform
