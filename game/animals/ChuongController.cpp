/*
 * Runs a pen: it turns a tap into collecting or feeding and keeps its animals in step with the
 * pen's cell and visibility. Press and release go through `TapRule`, and only an accepted release
 * reaches `tap`. If any animal is ready, a routine visits them one by one; otherwise the feed
 * panel opens at the pen. Changes for the whole pen go through `eachAnimal` over the `convat`
 * list.
 */
#include "game/animals/ChuongController.h"

#include "game/animals/GameManagerChuong.h"
#include "game/animals/MouseDownConvat.h"
#include "game/core/CropLinks.h"
#include "game/core/GameManagerControll.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Scene.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

// The templates append the animals after the base's own children, so this index is the first
// animal only while the base has exactly two.
constexpr int kSoundAnimalChild = 2;

}  // namespace

void ChuongController::fields(platform::FieldVisitor& v) {
    v.field("idChuong", idChuong);
    v.field("levelUnlock", levelUnlockChuong);
    v.object("objTuithucan", objTuithucan);
    v.objects("convat", convat);
    v.field("idtuita", idtuita);
    v.field("idconvat", idconvat);
    v.field("nameChuong", nameChuong);
}

void ChuongController::awake() {
    // A copy is named after its template plus "(Clone)"; the saved first-placement key must not be.
    if (!nameChuong.empty()) gameObject().setName(nameChuong);
    eachAnimal([this](MouseDownConvat& a) { a.chuongController = this; });
}

void ChuongController::start() { instance = this; }

void ChuongController::onDestroy() {
    // Pens can go in any order: if B started after A, destroying A must leave `instance` on B.
    if (instance == this) instance = nullptr;
}

// Visits in list order and skips empty references and objects without a `MouseDownConvat`, so
// callers need no null checks.
template <class F>
void ChuongController::eachAnimal(F f) const {
    for (const auto& ref : convat)
        if (platform::GameObject* o = ref.get())
            if (auto* a = o->getComponent<MouseDownConvat>()) f(*a);
}

void ChuongController::onMouseDown() { tap_.press(scene()); }

void ChuongController::onMouseUp() {
    if (tap_.release(scene())) tap();
}

void ChuongController::tap() {
    if (platform::GameObject* first = gameObject().child(kSoundAnimalChild))
        if (auto* a = first->getComponent<MouseDownConvat>()) a->playSoundAnimal();
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // On this tutorial step the tap also brings up the feeding hand at the pen; the link may be
    // unset, so it is tested before the call.
    if (prefs && prefs->checkHuongdan() && prefs->getBuocHuongdan() == kTutorialFeedStep)
        if (const auto& hand = cropLinks().delaySinhhand) hand(kFeedHand, gameObject().position());
    if (checkThuhoachConvat())
        thuhoachconvat();
    else
        showCanvasTA();
}

bool ChuongController::checkThuhoachConvat() const {
    bool ready = false;
    // Once one animal is ready the others are not asked.
    eachAnimal([&ready](const MouseDownConvat& a) { ready = ready || a.readyToCollect(); });
    return ready;
}

void ChuongController::thuhoachconvat() {
    // A second tap while the visits run would start a second cursor over the same animals.
    if (collecting_) return;
    startRoutine(delayThuhoach());
}

platform::Routine ChuongController::delayThuhoach() {
    collecting_ = true;
    // The loop counter is the member `idconvat`, so the current position can be read from outside
    // while the routine waits. Readiness is asked again at each visit, since it may have changed
    // during the waits.
    for (idconvat = 0; idconvat < static_cast<int>(convat.size()); ++idconvat) {
        if (platform::GameObject* o = convat[static_cast<size_t>(idconvat)].get())
            if (auto* a = o->getComponent<MouseDownConvat>(); a && a->readyToCollect()) a->thuhoach();
        // The wait follows every slot, ready or not, so four slots take about 0.8 seconds.
        co_await platform::WaitSeconds{kVisitSeconds};
    }
    // Position and flag are reset together at the end, which lets the next tap start a new round.
    idconvat = 0;
    collecting_ = false;
}

void ChuongController::showCanvasTA() { _sinhObjCanvasTuiTA(idtuita, gameObject().position()); }

void ChuongController::sinhTuiThucAn(platform::Vec3 pos, const std::string& sp) {
    const platform::GameObject* templ = objTuithucan.get();
    if (!templ) return;
    platform::GameObject* drop = scene().instantiate(*templ, pos);
    // The bag picture is set before the copy is switched on; a template without that child still
    // drops, with its own picture.
    if (platform::GameObject* icon = drop->child(0))
        if (auto* s = icon->getComponent<platform::SpriteRenderer>()) s->sprite = sp;
    drop->setActive(true);
    scene().destroy(drop, kFeedDropSeconds);
}

void ChuongController::setActiveConvat(bool check) {
    for (const auto& ref : convat)
        if (platform::GameObject* o = ref.get()) o->setActive(check);
    // Hiding stopped the animals' countdowns; shown again they pick them up from the saved start.
    if (check) eachAnimal([](MouseDownConvat& a) { a.loadConvat(); });
}

void ChuongController::changeAnimail(int idluoicu, int idluoimoi) {
    eachAnimal([&](MouseDownConvat& a) { a.changeConvat(idluoicu, idluoimoi); });
}

void ChuongController::confirmOnCell(int fromCell, int toCell, bool newPurchase) {
    idChuong = toCell;
    // A pen moved from cell 4 to 7 first calls `changeConvat(4, 7)` on its animals, and only then
    // do they get `idLuoi` 7. A new purchase or a negative old cell has no earlier records to
    // move.
    if (!newPurchase && fromCell >= 0) changeAnimail(fromCell, toCell);
    eachAnimal([toCell](MouseDownConvat& a) { a.idLuoi = toCell; });
}

}  // namespace game
