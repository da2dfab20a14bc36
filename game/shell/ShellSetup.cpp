/*
 * Prepares the shell at start-up: it loads the vocabulary from the content folder and makes it
 * current, offers other code a link for giving a button its dialog, and registers the shell's
 * components by name.
 */
#include "game/shell/ShellSetup.h"

#include "game/core/SubsystemLinks.h"
#include "game/shell/BtnClickPlaySound.h"
#include "game/shell/DialogControll.h"
#include "game/shell/DialogSetting.h"
#include "game/shell/LanguageControll.h"
#include "game/shell/MouseDownCloseDialog.h"
#include "game/shell/MouseDownObjOpenDialog.h"
#include "game/shell/OnPointerClickCloseDialog.h"
#include "game/shell/SaveNotice.h"
#include "game/shell/Vocabulary.h"
#include "platform/scene/Engine.h"

namespace game {

void registerShell(platform::Engine& engine) {
    std::vector<std::string> problems;
    // Language components look texts up in the current vocabulary when they are enabled, so it has
    // to be set before a scene's objects wake. Problems are only logged; start-up goes on.
    Vocabulary::setCurrent(Vocabulary::load(engine.contentDir() + "/localization.json", problems));
    for (const std::string& p : problems) engine.log("localisation: " + p);

    links().giveButtonDialog = [](platform::GameObject& button, platform::GameObject* dialog) {
        // A dialog the button already has is kept, so the link only fills gaps. A button without
        // the opener component is left alone.
        if (auto* opener = button.getComponent<DialogControll>(); opener && !opener->dialog)
            opener->dialog = dialog;
    };

    platform::ComponentRegistry& c = engine.components();
    c.add<LanguageControll>("LanguageControll");
    c.add<DialogSetting>("DialogSetting");
    c.add<BtnClickPlaySound>("BtnClickPlaySound");
    c.add<DialogControll>("DialogControll");
    c.add<MouseDownObjOpenDialog>("MouseDownObjOpenDialog");
    c.add<MouseDownCloseDialog>("MouseDownCloseDialog");
    c.add<OnPointerClickCloseDialog>("OnPointerClickCloseDialog");
    c.add<SaveNotice>("SaveNotice");
}

}  // namespace game
