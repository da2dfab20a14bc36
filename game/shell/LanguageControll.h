#pragma once
// On a static interface text: shows its Vietnamese form on a Vietnamese device when the object
// becomes active. Texts that code writes later are left alone.
#include "platform/scene/Component.h"

namespace game {

class LanguageControll : public platform::Component {
public:
    const char* typeName() const override { return "LanguageControll"; }

protected:
    void onEnable() override;
};

}  // namespace game
