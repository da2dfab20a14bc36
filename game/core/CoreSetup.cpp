#include "game/core/CoreSetup.h"

#include "game/core/CheckCacBien.h"
#include "game/core/DestroyEffect.h"
#include "game/core/DonghoGame.h"
#include "game/core/GameContent.h"
#include "game/core/GameManagerControll.h"
#include "game/core/GemFly.h"
#include "game/core/Huongdan.h"
#include "game/core/Loading.h"
#include "game/core/MainMenuControll.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/Thanks.h"
#include "game/core/Until.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/scene/Engine.h"

namespace game {

void registerCore(platform::Engine& engine) {
    Until::reset(&engine, &gameContent().config);
    links() = SubsystemLinks{};
    GameManagerControll::instance = nullptr;
    PlayerPrefsController::instance = nullptr;
    Huongdan::instance = nullptr;
    // While a dialog or panel is open the camera stays still.
    platform::TouchCameraController::blocked = [] { return Until::showPanel; };

    platform::ComponentRegistry& c = engine.components();
    c.add<GameManagerControll>("GameManagerControll");
    c.add<PlayerPrefsController>("PlayerPrefsController");
    c.add<CheckCacBien>("CheckCacBien");
    c.add<DonghoGame>("DonghoGame");
    c.add<GemFly>("GemFly");
    c.add<DestroyEffect>("DestroyEffect");
    c.add<Huongdan>("Huongdan");
    c.add<Loading>("Loading");
    c.add<MainMenuControll>("MainMenuControll");
    c.add<Thanks>("Thanks");
}

}  // namespace game
