#include "game/crops/MouseDownOdatkhoa.h"

#include "game/core/CropLinks.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/crops/GameManagerOdatKhoa.h"
#include "game/crops/GrowthRules.h"
#include "game/crops/SceneParts.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/PlotPrefs.h"
#include "platform/physics/PolygonCollider2D.h"

namespace game {

void MouseDownOdatkhoa::fields(platform::FieldVisitor& v) {
    v.field("mouseTime", tap_.mouseTime);
    v.field("vitricu", tap_.vitricu);
    v.field("levelUnlock", levelUnlock);
    v.field("nameLodat", nameLodat);
    v.field("click", click);
}

int MouseDownOdatkhoa::getCoinBuyOdatByLevel() const {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    return coinPriceOfPlot(prefs ? getSlodatkhoa(*prefs, nameLodat) : 0);
}

int MouseDownOdatkhoa::getGemBuyOdatByLevel() const {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    return gemPriceOfPlot(prefs ? getSlodatkhoa(*prefs, nameLodat) : 0);
}

bool MouseDownOdatkhoa::onSale() const {
    const platform::GameObject* sign = childAt(&gameObject(), 0);
    return sign && sign->activeSelf();
}

void MouseDownOdatkhoa::onMouseDown() { tap_.press(scene()); }

void MouseDownOdatkhoa::onMouseUp() {
    if (tap_.release(scene())) tap();
}

void MouseDownOdatkhoa::tap() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    GameManagerControll* gm = GameManagerControll::instance;
    if (!prefs || !gm || !onSale()) return;
    if (prefs->getLevel() < levelUnlock) {
        if (!click) {
            startRoutine(delayClick());
            gm->showObjText(gameObject().position().xy(),
                            Until::localized("Mở khóa cấp ", "Unlock level ") + std::to_string(levelUnlock),
                            false);
        }
        return;
    }
    if (!prefs->checkHuongdan()) {
        // It cannot be tapped again while its dialog is open.
        if (auto* collider = gameObject().getComponent<platform::PolygonCollider2D>())
            collider->setEnabled(false);
        openDialog();
        return;
    }
    if (prefs->getBuocHuongdan() == kTutorialStep && levelUnlock == kTutorialPlotLevel) {
        openDialog();
        if (cropLinks().activeHandMap) cropLinks().activeHandMap(2);
    }
}

void MouseDownOdatkhoa::openDialog() {
    GameManagerControll& gm = *GameManagerControll::instance;
    setDialogMokhoaOdat(getCoinBuyOdatByLevel(), getGemBuyOdatByLevel());
    gm.objOdatKhoaclick = &gameObject();
    gm._showDialog(kDialogMokhoaOdat);
}

platform::Routine MouseDownOdatkhoa::delayClick() {
    click = true;
    co_await platform::WaitSeconds{kLevelTextSeconds};
    click = false;
}

}  // namespace game
