#include "game/shell/ShellSetup.h"

#include "game/shell/BtnClickPlaySound.h"
#include "game/shell/DialogControll.h"
#include "game/shell/DialogSetting.h"
#include "game/shell/LanguageControll.h"
#include "game/shell/MouseDownCloseDialog.h"
#include "game/shell/MouseDownObjOpenDialog.h"
#include "game/shell/OnPointerClickCloseDialog.h"
#include "game/shell/SaveNotice.h"
#include "game/shell/SoundController.h"
#include "game/shell/Vocabulary.h"
#include "platform/scene/Engine.h"

namespace game {

void registerShell(platform::Engine& engine) {
    SoundController::instance = nullptr;
    std::vector<std::string> problems;
    Vocabulary::setCurrent(Vocabulary::load(engine.contentDir() + "/localization.json", problems));
    for (const std::string& p : problems) engine.log("localisation: " + p);

    platform::ComponentRegistry& c = engine.components();
    c.add<SoundController>("SoundController");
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
