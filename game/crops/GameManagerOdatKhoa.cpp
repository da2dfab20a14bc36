/*
 * Sells locked plots and rebuilds the sold ones from the save. A group name selects a template, a
 * container and a list of locked plots, whose front is the one on sale. At start loadOdatKhoa
 * replaces as many fronts as the save counts as bought. In play setDialogMokhoaOdat stores the
 * price, btnYesMoOdatClick tests it and starts delayAnimMoodat, which saves and charges first and
 * swaps the plot after the opening. While animodat holds the opening animation, no other purchase
 * starts.
 */
#include "game/crops/GameManagerOdatKhoa.h"

#include "game/core/CropLinks.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/crops/MouseDownOdatkhoa.h"
#include "game/crops/OdatControll.h"
#include "game/crops/SceneParts.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/PlotPrefs.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// These names are compared with the nameLodat of locked plots and copied into the loodat of bought
// ones, so they must match the scene's spelling exactly.
constexpr const char* kFirstGroup = "Odat dat";
constexpr const char* kSecondGroup = "Odat dat 1";
constexpr const char* kThirdGroup = "Odat dat 2";
constexpr int kFirstGroupFirstId = 6;
constexpr int kOpenedEffect = 0;
constexpr int kTutorialStep = 4;

GameManagerControll* manager() { return GameManagerControll::instance; }

platform::GameObject* dialogOf(const GameManagerControll& gm) {
    const auto i = static_cast<std::size_t>(kDialogMokhoaOdat);
    return i < gm.dialog.size() ? gm.dialog[i].get() : nullptr;
}

// Where texts about the dialog float: the middle of its panel.
platform::Vec2 dialogPoint(const GameManagerControll& gm) {
    // A missing dialog, panel or rectangle falls back to the camera's centre, so a message still
    // has a place to float.
    platform::GameObject* d = dialogOf(gm);
    platform::GameObject* panel = childAt(d, 0);
    if (const auto* rect = panel ? panel->getComponent<platform::RectTransform>() : nullptr)
        return rect->worldCenter();
    return Until::centerCamera();
}

// Only the front plot carries the sign; an empty list means the group has nothing left to sell.
void showSign(std::vector<platform::Ref<platform::GameObject>>& list) {
    if (!list.empty()) setActive(childAt(list.front().get(), 0), true);
}

// A bought plot of the group at the place of its first locked plot, empty, with its id.
OdatControll* placePlot(GameManagerControll& gm, const std::string& name, const platform::GameObject& locked,
                        int id) {
    // `locked` is read only for its position and stays in the scene, so callers remove it after
    // this call, not before.
    const platform::GameObject* templ = getOdat(name);
    if (!templ) return nullptr;
    platform::GameObject* plotObject = gm.scene().instantiate(*templ, locked.position(), getTflodat(name));
    auto* plot = plotObject->getComponent<OdatControll>();
    if (!plot) return nullptr;
    plot->destroyCaytrong();
    plot->idOdat = id;
    plot->loodat = name;
    return plot;
}

// The entry is erased even when its reference is empty, so a loop over the fronts always moves on.
void removeFirstLocked(GameManagerControll& gm, std::vector<platform::Ref<platform::GameObject>>& list) {
    if (list.empty()) return;
    if (platform::GameObject* first = list.front().get()) gm.scene().destroy(first);
    list.erase(list.begin());
}

bool tutorialAt(int step) {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    return prefs && prefs->checkHuongdan() && prefs->getBuocHuongdan() == step;
}

// The purchase of a locked plot, then its opening. The price and the plot it buys reach the save
// together at the confirmation, so gold spent during the opening cannot lower the price and an app
// that dies meanwhile finds the plot bought at its next start. The price is the one confirmed, even
// if another group's dialog has shown its own price since.
platform::Routine delayAnimMoodat(platform::Ref<platform::GameObject> objOdatlick, int coin, int gem) {
    // The parameters are held by value because they are needed after the wait, when the caller has
    // long returned.
    GameManagerControll* gm = manager();
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    platform::GameObject* locked = objOdatlick.get();
    if (!gm || !prefs || !locked) co_return;
    const auto* seller = locked->getComponent<MouseDownOdatkhoa>();
    // The name is copied since it is used again after the wait, when the seller may no longer
    // exist.
    const std::string name = seller ? seller->nameLodat : std::string();
    // An unknown group stops here, before anything is saved or charged.
    if (!getArOdatkhoa(name)) co_return;
    // The id is read before the counts go up; read afterwards, it would belong to the next plot.
    const int id = getSlodat(*prefs, name);
    adSlOdat(*prefs, name, 1);
    adSlOdatkhoa(*prefs, name, 1);
    prefs->exceptCoin(coin);
    prefs->exceptGem(gem);
    const platform::Vec3 at = locked->position();
    if (const platform::GameObject* templ = gm->animMoodat.get())
        gm->animodat = gm->scene().instantiate(*templ, at);
    co_await platform::WaitSeconds{kOpeningSeconds};
    // Three seconds have passed, so the manager, the list and the locked plot are all looked up
    // again instead of reusing the earlier pointers.
    gm = manager();
    if (!gm) co_return;
    if (platform::GameObject* anim = gm->animodat.get()) gm->scene().destroy(anim);
    // Cleared before the early return below, so a locked plot that has vanished cannot block later
    // purchases.
    gm->animodat.reset();
    std::vector<platform::Ref<platform::GameObject>>* list = getArOdatkhoa(name);
    locked = objOdatlick.get();
    if (!list || !locked) co_return;
    // The new plot takes the locked one's position, so it is placed before the removal.
    // removeFirstLocked takes the list's front, so the plot bought has to be that front.
    placePlot(*gm, name, *locked, id);
    gm->playEff(kOpenedEffect, at);
    removeFirstLocked(*gm, *list);
    showSign(*list);
}

}  // namespace

platform::GameObject* getOdat(const std::string& name) {
    GameManagerControll* gm = manager();
    if (!gm) return nullptr;
    if (name == kFirstGroup) return gm->odatTrong.get();
    if (name == kSecondGroup) return gm->odat2.get();
    if (name == kThirdGroup) return gm->odat3.get();
    return nullptr;
}

platform::GameObject* getTflodat(const std::string& name) {
    GameManagerControll* gm = manager();
    if (!gm) return nullptr;
    if (name == kFirstGroup) return gm->tfOdat.get();
    if (name == kSecondGroup) return gm->tfOdat1.get();
    if (name == kThirdGroup) return gm->tfOdat2.get();
    return nullptr;
}

// The pointer leads into the manager's own list: changes made through it are lasting, and it is
// valid only as long as the manager.
std::vector<platform::Ref<platform::GameObject>>* lockedListOf(GameManagerControll& gm,
                                                               const std::string& name) {
    if (name == kFirstGroup) return &gm.odatKhoa;
    if (name == kSecondGroup) return &gm.odatKhoa1;
    if (name == kThirdGroup) return &gm.odatKhoa2;
    return nullptr;
}

std::vector<platform::Ref<platform::GameObject>>* getArOdatkhoa(const std::string& name) {
    GameManagerControll* gm = manager();
    return gm ? lockedListOf(*gm, name) : nullptr;
}

platform::GameObject* dialogMokhoaOdat() {
    const GameManagerControll* gm = manager();
    return gm ? dialogOf(*gm) : nullptr;
}

// Ids count up from here: the third plot bought in "Odat dat" gets 8, in another group 2.
int firstBoughtId(const std::string& name) { return name == kFirstGroup ? kFirstGroupFirstId : 0; }

// Meant for a freshly loaded list, once per group: a second call would replace as many plots
// again. With 2 bought in "Odat dat", the first two become plots 6 and 7 and the third gets the
// sign.
void loadOdatKhoa(const std::string& nameLodat) {
    GameManagerControll* gm = manager();
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    std::vector<platform::Ref<platform::GameObject>>* list = getArOdatkhoa(nameLodat);
    if (!gm || !prefs || !list) return;
    int b = firstBoughtId(nameLodat);
    const int bought = getSlodatkhoa(*prefs, nameLodat);
    // A saved count larger than the list stops when the list is empty.
    for (int i = 0; i < bought && !list->empty(); ++i) {
        if (const platform::GameObject* first = list->front().get()) placePlot(*gm, nameLodat, *first, b);
        removeFirstLocked(*gm, *list);
        // The id advances even if the entry was empty, so the plots after it keep their ids.
        ++b;
    }
    showSign(*list);
}

void setDialogMokhoaOdat(int c, int g) {
    GameManagerControll* gm = manager();
    if (!gm) return;
    // These two fields are what the confirmation tests and charges; the labels below only display
    // them.
    gm->coin = c;
    gm->gem = g;
    platform::GameObject* panel = childAt(dialogOf(*gm), 0);
    // Panel child 3 holds the gold price and child 4 the gems, each with its text in child 0.
    const std::pair<int, int> prices[] = {{3, c}, {4, g}};
    for (const auto& [child, value] : prices)
        if (platform::GameObject* label = childAt(childAt(panel, child), 0))
            if (auto* text = label->getComponent<platform::Text>()) text->text = std::to_string(value);
}

void btnNoMoodatClick(platform::GameObject* dialog) {
    GameManagerControll* gm = manager();
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // The tutorial ignores the refusal, so the dialog stays open until the purchase is confirmed.
    if (!gm || !prefs || prefs->checkHuongdan()) return;
    // Enabling the collider lets the locked plot be tapped again.
    if (platform::GameObject* locked = gm->objOdatKhoaclick.get())
        if (auto* collider = locked->getComponent<platform::PolygonCollider2D>()) collider->setEnabled(true);
    gm->delayCloseDialog(dialog, false);
}

void btnYesMoOdatClick() {
    GameManagerControll* gm = manager();
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs) return;
    // Both prices are tested before anything is taken: at 40 gold and 2 gems, a player with 40
    // gold and 1 gem gets the gem message and keeps the gold.
    if (prefs->getCoin() < gm->coin) {
        gm->showObjText(dialogPoint(*gm), Until::localized("Không đủ vàng", "Not enough gold"), true);
        return;
    }
    if (prefs->getGem() < gm->gem) {
        gm->showObjText(dialogPoint(*gm), Until::localized("Không đủ đá quý", "Not enough gem"), true);
        return;
    }
    if (!gm->animodat) {
        // The price is passed by value at this moment, so a later setDialogMokhoaOdat cannot
        // change what is charged.
        gm->startRoutine(delayAnimMoodat(gm->objOdatKhoaclick, gm->coin, gm->gem));
        gm->delayCloseDialog(dialogOf(*gm), false);
    } else {
        gm->showObjText(dialogPoint(*gm),
                        Until::localized("Đang mở ô đất, thử lại khi mở xong",
                                         "Open the soil box, try again when it's finished"),
                        true);
    }
    // Reached only when both price tests have passed, so a player short of gold or gems stays at
    // step 4.
    if (tutorialAt(kTutorialStep)) {
        prefs->setBuocHuongdan(5);
        gm->hidenUIMain(false);
        const CropLinks& links = cropLinks();
        if (links.activeHandMap) links.activeHandMap(0);
        if (links.sinhKhicau) links.sinhKhicau();
    }
}

}  // namespace game
