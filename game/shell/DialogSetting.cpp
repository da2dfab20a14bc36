/*
 * Runs the settings dialog. Each opening loads the saved volumes and the diamond question into the
 * controls; from then on a slider change goes to the sound controller and to the saved
 * preferences. Export and import both work on the engine's preference store through one farm file
 * channel, write the outcome to the log, and show the player a short text. A successful import
 * ends by loading the play scene again.
 */
#include "game/shell/DialogSetting.h"

#include "game/core/DialogKcConfirm.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/sound/SoundController.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Slider.h"

namespace game {

namespace {

// What the player is told about a refused farm file; the log gets the full reason.
std::string refusalText(platform::FarmFileProblem::Kind kind, const std::string& file) {
    using Kind = platform::FarmFileProblem::Kind;
    // Several kinds share one text where the player could do nothing different about them. The
    // last three leave the switch and get the general answer below it, as would a value outside
    // the listed ones.
    switch (kind) {
        case Kind::Missing:
            return Until::localized("Không có tệp trang trại để nhập. Hãy đặt tệp vào " + file,
                                    "No farm file to import. Put one at " + file);
        case Kind::Empty:
            return Until::localized("Tệp trang trại trống.", "The farm file is empty.");
        case Kind::Foreign:
            return Until::localized("Tệp này không phải tệp trang trại.", "This file is not a farm file.");
        case Kind::NewerFormat:
            return Until::localized(
                "Tệp trang trại từ phiên bản game mới hơn. Hãy cập nhật game.",
                "The farm file comes from a newer version of the game. Update the game first.");
        case Kind::Truncated:
            return Until::localized("Tệp trang trại bị thiếu một phần.", "The farm file is incomplete.");
        case Kind::Damaged:
        case Kind::BadEntry:
            return Until::localized("Tệp trang trại bị hỏng.", "The farm file is damaged.");
        case Kind::NotAFile:
        case Kind::Unreadable:
        case Kind::TooLarge:
            break;
    }
    return Until::localized("Không đọc được tệp trang trại.", "The farm file cannot be read.");
}

}  // namespace

// Maps the handler name from the button to its method. False means that the name is not one of
// this dialog's.
bool DialogSetting::onButton(std::string_view handler, int) {
    if (handler == "btnExitClick") {
        btnExitClick();
    } else if (handler == "btnExportClick") {
        btnExportClick();
    } else if (handler == "btnImportClick") {
        btnImportClick();
    } else if (handler == "btnAskKcClick") {
        btnAskKcClick();
    } else {
        return false;
    }
    return true;
}

void DialogSetting::onEnable() {
    // Listeners go on once; each opening only shows the saved values.
    if (!wired_) {
        // The sliders may outlive this dialog; the listeners then do nothing.
        const platform::Ref<DialogSetting> self(this);
        // The listener holds a Ref and tests it on each call, because a plain captured pointer
        // would dangle once the dialog is destroyed.
        if (platform::Slider* s = sldMusic.get())
            s->addListener([self](float) {
                if (self) self->ValuesldMusicChange();
            });
        if (platform::Slider* s = sldSound.get())
            s->addListener([self](float) {
                if (self) self->ValuessldSoundChange();
            });
        // Set even when a slider is missing, so a slider assigned after the first opening gets no
        // listener here.
        wired_ = true;
    }
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // Without preferences there are no saved values to show, so the sliders, the farm text and the
    // tick keep their present state.
    if (!prefs) return;
    if (platform::Slider* s = sldMusic.get()) s->setValue(prefs->getVolume("music"), false);
    if (platform::Slider* s = sldSound.get()) s->setValue(prefs->getVolume("sound"), false);
    // Clears the result of an export or import made during an earlier opening.
    showFarmText("");
    showAskKc();
}

// Takes the value from the slider itself, not from the listener's argument, so it can also be
// called directly. Playing volume and saved volume are updated independently: if one controller is
// absent, the other still gets the value.
void DialogSetting::ValuesldMusicChange() {
    const platform::Slider* s = sldMusic.get();
    if (!s) return;
    if (SoundController::instance) SoundController::instance->_changeMusicVolume(s->value());
    if (PlayerPrefsController::instance) PlayerPrefsController::instance->setVolume("music", s->value());
}

// Works as the music handler does, under the preference key "sound". The key must match the one
// read in onEnable, or the slider would come back at another value.
void DialogSetting::ValuessldSoundChange() {
    const platform::Slider* s = sldSound.get();
    if (!s) return;
    if (SoundController::instance) SoundController::instance->_changeSoundVolume(s->value());
    if (PlayerPrefsController::instance) PlayerPrefsController::instance->setVolume("sound", s->value());
}

void DialogSetting::btnExitClick() {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    // The order matters: closing all dialogs after showing the exit dialog would take that one
    // down as well.
    gm->closeAllDialog();
    gm->_showDialog(GameManagerControll::kExitDialog);
}

// Makes the channel at first use and keeps it for the dialog's lifetime. The store is used here
// without a null test, so a caller must check it first, as export and import do. The folder is the
// one that holds the save file.
platform::FarmFileChannel& DialogSetting::farmChannel() {
    if (!channel_)
        channel_ = std::make_unique<platform::DataFolderChannel>(engine().store()->file().parent_path());
    return *channel_;
}

// Shows the outcome if the dialog has a text for it; otherwise the result is found only in the
// log.
void DialogSetting::showFarmText(const std::string& text) {
    if (platform::Text* t = txtFarmFile.get()) t->text = text;
}

void DialogSetting::btnExportClick() {
    platform::PreferenceStore* store = engine().store();
    if (!store) return;
    // The path is asked for once and reused for writing, delivery and the message, so all three
    // name the same file.
    const std::filesystem::path target = farmChannel().exportTarget();
    const platform::FarmExchange::Result result = platform::FarmExchange::exportFarm(*store, target);
    engine().log("farm file: " + result.message);
    if (!result.ok) {
        showFarmText(Until::localized("Không xuất được trang trại.", "The farm could not be exported."));
        return;
    }
    // The channel is told only after a successful export, so a failed one is not passed on as a
    // finished file.
    farmChannel().delivered(target);
    showFarmText(
        Until::localized("Đã xuất trang trại vào " + target.string(), "Farm exported to " + target.string()));
}

void DialogSetting::btnImportClick() {
    platform::PreferenceStore* store = engine().store();
    GameManagerControll* gm = GameManagerControll::instance;
    if (!store) return;
    const std::filesystem::path source = farmChannel().importSource();
    const platform::FarmExchange::Result result = platform::FarmExchange::importFarm(*store, source);
    // The report is logged before the result is tested, so a refused import leaves its details in
    // the log too.
    for (const std::string& line : result.report) engine().log("save: " + line);
    engine().log("farm file: " + result.message);
    if (!result.ok) {
        // A failure need not carry a problem; only when it does can its kind be turned into a
        // specific reason.
        const std::string why = result.problem ? refusalText(result.problem->kind, source.string())
                                               : Until::localized("Không nhập được trang trại.",
                                                                  "The farm could not be imported.");
        showFarmText(why +
                     Until::localized(" Trang trại của bạn không thay đổi.", " Your farm was not changed."));
        return;
    }
    // The scene on screen belongs to the farm that was replaced.
    if (gm) gm->closeAllDialog();
    engine().loadScene("GamePlay");
}

// The tick is hidden when the preferences are absent, the same as when the setting is off.
void DialogSetting::showAskKc() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (platform::GameObject* tick = objAskKc.get())
        tick->setActive(prefs && DialogKcConfirm::asking(*prefs));
}

void DialogSetting::btnAskKcClick() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    // Flips the stored setting; the tick is then set by reading it back, so the screen shows what
    // is stored and not what was pressed.
    DialogKcConfirm::setAsking(*prefs, !DialogKcConfirm::asking(*prefs));
    showAskKc();
}

}  // namespace game
