#include "game/shell/DialogSetting.h"

#include "game/core/GameManagerControll.h"
#include "game/sound/SoundController.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/ui/Slider.h"

namespace game {

bool DialogSetting::onButton(std::string_view handler, int) {
    if (handler != "btnExitClick") return false;
    btnExitClick();
    return true;
}

void DialogSetting::onEnable() {
    // Listeners go on once; each opening only shows the saved values.
    if (!wired_) {
        // The sliders may outlive this dialog; the listeners then do nothing.
        const platform::Ref<DialogSetting> self(this);
        if (platform::Slider* s = sldMusic.get())
            s->addListener([self](float) {
                if (self) self->ValuesldMusicChange();
            });
        if (platform::Slider* s = sldSound.get())
            s->addListener([self](float) {
                if (self) self->ValuessldSoundChange();
            });
        wired_ = true;
    }
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    if (platform::Slider* s = sldMusic.get()) s->setValue(prefs->getVolume("music"), false);
    if (platform::Slider* s = sldSound.get()) s->setValue(prefs->getVolume("sound"), false);
}

void DialogSetting::ValuesldMusicChange() {
    const platform::Slider* s = sldMusic.get();
    if (!s) return;
    if (SoundController::instance) SoundController::instance->_changeMusicVolume(s->value());
    if (PlayerPrefsController::instance) PlayerPrefsController::instance->setVolume("music", s->value());
}

void DialogSetting::ValuessldSoundChange() {
    const platform::Slider* s = sldSound.get();
    if (!s) return;
    if (SoundController::instance) SoundController::instance->_changeSoundVolume(s->value());
    if (PlayerPrefsController::instance) PlayerPrefsController::instance->setVolume("sound", s->value());
}

void DialogSetting::btnExitClick() {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    gm->closeAllDialog();
    gm->_showDialog(GameManagerControll::kExitDialog);
}

}  // namespace game
