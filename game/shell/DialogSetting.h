#pragma once
// The settings dialog: music and sound sliders that apply at once and are saved, the exit button
// that leads to the exit confirmation, moving the farm to another device through a farm file, and
// "Ask before spending diamonds".
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/store/FarmExchange.h"
#include "platform/ui/ButtonHandler.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

class DialogSetting : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "DialogSetting"; }
    void fields(platform::FieldVisitor& v) override {
        v.ref("sldMusic", sldMusic);
        v.ref("sldSound", sldSound);
        v.ref("txtFarmFile", txtFarmFile);
        v.object("objAskKc", objAskKc);
    }
    bool onButton(std::string_view handler, int argument) override;

    platform::Ref<platform::Slider> sldMusic, sldSound;
    platform::Ref<platform::Text> txtFarmFile;     // what the last export or import did
    platform::Ref<platform::GameObject> objAskKc;  // the tick shown while the setting is on

    void ValuesldMusicChange();
    void ValuessldSoundChange();
    void btnExitClick();
    void btnExportClick();
    // A good file becomes the farm and the play scene starts again on it; a bad one changes nothing.
    void btnImportClick();
    void btnAskKcClick();

protected:
    void onEnable() override;

private:
    platform::FarmFileChannel& farmChannel();
    void showFarmText(const std::string& text);
    void showAskKc();

    bool wired_ = false;
    // Where farm files go and come from: the save's data folder on the desktop. A phone build makes
    // its share-sheet channel here instead.
    std::unique_ptr<platform::FarmFileChannel> channel_;
};

}  // namespace game
