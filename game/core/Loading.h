#pragma once
// The loading scene: fills its bar over 100 frames, then opens the main menu.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class Loading : public platform::Component {
public:
    const char* typeName() const override { return "Loading"; }
    void fields(platform::FieldVisitor& v) override {
        v.ref("imgLoading", imgLoading);
        v.field("fillMount", fillMount);
        v.ref("txtLoading", txtLoading);
    }

    platform::Ref<platform::Image> imgLoading;
    float fillMount = 0;
    platform::Ref<platform::Text> txtLoading;

    // "100%" above 97 %, else the whole percent.
    static std::string percentText(float fillMount);

protected:
    void start() override;

private:
    platform::Routine delayFillMount();
};

}  // namespace game
