/*
 * Joins the tutorial to the plots and the order board through tables of callbacks. Every callback
 * looks up its target when it is called, so the links can be set before those objects exist. While
 * a target is absent, a call does nothing or answers false.
 */
#include "game/TutorialSetup.h"

#include "game/core/CropLinks.h"
#include "game/core/Huongdan.h"
#include "game/core/TutorialLinks.h"
#include "game/core/TutorialParts.h"
#include "game/crops/OdatControll.h"
#include "game/state/ObjectTags.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/PlotPrefs.h"
#include "game/trade/OrderController.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

// Keeps only the member pointer and reads Huongdan::instance at each call, so the result stays
// usable when the instance changes. The explicit template arguments also choose the overload:
// adding GameObject* selects the three-argument sinhHand.
template <class... Args>
auto onTutorial(void (Huongdan::*op)(Args...)) {
    return [op](Args... args) {
        if (Huongdan* tutorial = Huongdan::instance) (tutorial->*op)(args...);
    };
}

void linkPlots() {
    TutorialLinks& t = tutorialLinks();
    t.isRipePlot = [](platform::GameObject& o) {
        const OdatControll* plot = o.getComponent<OdatControll>();
        return plot && plot->ttodat == plot_state::kThuhoach;
    };
    t.clearPlot = [](platform::GameObject& o) {
        OdatControll* plot = o.getComponent<OdatControll>();
        PlayerPrefsController* prefs = PlayerPrefsController::instance;
        // Both are required before either step, so the plot is not cleared while its saved record
        // stays behind.
        if (!plot || !prefs) return;
        plot->destroyCaytrong();
        removeCayOdat(*prefs, plot->loodat, plot->idOdat);
    };
    t.sinhKhicau = [] {
        // Read at call time, so a link assigned later still takes effect.
        if (cropLinks().sinhKhicau) cropLinks().sinhKhicau();
    };

    CropLinks& c = cropLinks();
    c.sinhHand = onTutorial<int, platform::Vec3>(&Huongdan::sinhHand);
    c.sinhHandOn = onTutorial<int, platform::Vec3, platform::GameObject*>(&Huongdan::sinhHand);
    c.delaySinhhand = onTutorial<int, platform::Vec3>(&Huongdan::sinhHand);
    c.activeHandMap = onTutorial(&Huongdan::activeHandMap);
    c.huongdanOrder = onTutorial(&Huongdan::huongdanOrder);
    c.huongdanthuhoachlua = onTutorial(&Huongdan::huongdanthuhoachlua);
    c.huongdanmoodat = onTutorial(&Huongdan::huongdanmoodat);
    c.huongdanKhicau = onTutorial(&Huongdan::huongdanKhicau);
}

void linkOrderBoard() {
    tutorialLinks().orderBoardHuongdan = [] {
        if (OrderController* board = OrderController::instance) board->huongdan();
    };
}

}  // namespace

void registerTutorial(platform::Engine& engine) {
    // Must come before the two link functions, which fill this same table.
    tutorialLinks() = TutorialLinks{};
    engine.components().add<TutorialParts>("TutorialParts");
    linkPlots();
    linkOrderBoard();
}

}  // namespace game
