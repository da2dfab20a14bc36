#pragma once
// Mirrors three shared flags on every frame so they can be watched in the object dump while
// debugging; nothing reads the copies.
#include "platform/scene/Component.h"

namespace game {

class CheckCacBien : public platform::Component {
public:
    const char* typeName() const override { return "CheckCacBien"; }
    void fields(platform::FieldVisitor& v) override {
        v.field("checkShowPanel", checkShowPanel);
        v.field("checkDichuyen", checkDichuyen);
        v.field("checkCamFollow", checkCamFollow);
    }

    bool checkShowPanel = false;
    bool checkDichuyen = false;
    bool checkCamFollow = false;

protected:
    void update() override;
};

}  // namespace game
