/*
 * Runs the menu scene, from its opening panel to the loading of the game scene. Button presses
 * arrive as handler names and are matched to methods; play shows a closing panel and changes scene
 * once its wait ends, while both links share one path that checks the id before an address is
 * built from it.
 */
#include "game/core/MainMenuControll.h"

#include <cctype>

#include "game/core/Until.h"
#include "game/sound/SoundController.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace game {

bool MainMenuControll::onButton(std::string_view handler, int) {
    if (handler == "btnPlayClick")
        btnPlayClick();
    else if (handler == "btnLinkGame1")
        btnLinkGame1();
    else if (handler == "btnLinkGame2")
        btnLinkGame2();
    else
        return false;
    // True tells that the name was one of the three above; an unknown name leaves through the
    // false branch with nothing done.
    return true;
}

void MainMenuControll::start() {
    // The menu has no profile component: the volume comes straight from the save.
    const platform::PreferenceStore* store = engine().store();
    // With no store the music is started at volume 0 rather than skipped.
    const float volume = store ? store->getFloat("volumemusic") : 0.0f;
    if (SoundController::instance) SoundController::instance->_playMusicBgr(0, volume);
    startRoutine(delayEffIn());
}

void MainMenuControll::update() {
    const platform::InputSystem* input = platform::InputSystem::of(scene());
    if (!input || !input->backKeyHeld()) return;
    // This runs on each frame the key stays down; setting the same flag and activating the same
    // dialog again changes nothing further.
    Until::showPanel = true;
    if (platform::GameObject* d = dialogExit.get()) d->setActive(true);
}

platform::Routine MainMenuControll::delayEffIn() {
    if (platform::GameObject* p = panelIn.get()) p->setActive(true);
    co_await platform::WaitSeconds{kInSeconds};
    if (platform::GameObject* p = panelIn.get()) p->setActive(false);
}

void MainMenuControll::btnPlayClick() { startRoutine(delayEffOut()); }

platform::Routine MainMenuControll::delayEffOut() {
    if (platform::GameObject* p = panelOut.get()) p->setActive(true);
    co_await platform::WaitSeconds{kOutSeconds};
    engine().loadScene("GamePlay");
}

void MainMenuControll::btnLinkGame1() { openStorePage(idGame1); }
void MainMenuControll::btnLinkGame2() { openStorePage(idGame2); }

bool MainMenuControll::isApplicationId(const std::string& id) {
    // True while the next character must begin a name, so it has to be a letter. "com.a1" passes;
    // "a..b" fails at the second dot, and "a." fails at the end because the flag is still set.
    bool atStart = true;
    for (char c : id) {
        // std::isalpha and std::isalnum are undefined for negative values, which a plain char can
        // hold for non-ASCII bytes.
        const auto u = static_cast<unsigned char>(c);
        if (c == '.') {
            if (atStart) return false;
            atStart = true;
        } else if (atStart ? std::isalpha(u) : (std::isalnum(u) || c == '_')) {
            atStart = false;
        } else {
            return false;
        }
    }
    return !id.empty() && !atStart;
}

void MainMenuControll::openStorePage(const std::string& id) {
    // The id comes from the scene file and ends up in a browser: only a plain application id.
    if (!isApplicationId(id)) {
        engine().log("MainMenuControll: store link \"" + id + "\" is not an application id; not opened");
        return;
    }
    if (!engine().openUrl(storePage + id))
        engine().log("MainMenuControll: the store page could not be opened");
}

}  // namespace game
