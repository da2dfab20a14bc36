#pragma once
// The settings dialog: music and sound sliders that apply at once and are saved, and the exit
// button that leads to the exit confirmation.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ButtonHandler.h"
#include "platform/ui/Slider.h"

namespace game {

class DialogSetting : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "DialogSetting"; }
    void fields(platform::FieldVisitor& v) override {
        v.ref("sldMusic", sldMusic);
        v.ref("sldSound", sldSound);
    }
    bool onButton(std::string_view handler, int argument) override;

    platform::Ref<platform::Slider> sldMusic, sldSound;

    void ValuesldMusicChange();
    void ValuessldSoundChange();
    void btnExitClick();

protected:
    void onEnable() override;

private:
    bool wired_ = false;
};

}  // namespace game
