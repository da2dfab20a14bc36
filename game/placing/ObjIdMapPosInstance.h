#pragma once
// Who a placed object is: its number in the shop list of its kind (the saved cell record keeps it).
#include <string>

#include "platform/scene/Component.h"

namespace game {

class ObjIdMapPosInstance : public platform::Component {
public:
    const char* typeName() const override { return "ObjIdMapPosInstance"; }
    void fields(platform::FieldVisitor& v) override;

    std::string objtag;  // a label for the reader of a scene dump
    int id = 0;
};

}  // namespace game
