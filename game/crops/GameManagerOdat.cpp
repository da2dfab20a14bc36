/*
 * Clones the fields' pop-ups, tool panels and finger-following tools from templates held by the
 * GameManagerControll singleton. The plot last tapped (objOdatclick) chooses between sickle and
 * basket, and is the plot that planting and the crop pop-up work on, so it has to be set before
 * those calls. dialogTime holds the panel on show: opening a sickle or watering panel first
 * destroys the one stored there. Dragging out a tool or a seed sets the shared flag checkCamFollow
 * before anything is cloned.
 */
#include "game/crops/GameManagerOdat.h"

#include <array>

#include "game/core/CropLinks.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/crops/HatgiongForllow.h"
#include "game/crops/OdatControll.h"
#include "game/crops/SceneParts.h"
#include "game/sound/SoundController.h"
#include "game/state/ObjectTags.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Text.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

constexpr int kHarvestSound = 3;
constexpr int kBonusDraws = 10;  // two draws of 0..9 that agree: one chance in ten
// The order matches the bars: entry i opens gm->barHatgiong[i]. getHatgiong() numbers the seed
// templates the same way, so a new family needs the same index in both.
constexpr std::string_view kSeedTags[] = {object_tag::kOdat, object_tag::kOdat2, object_tag::kOdat3};

GameManagerControll* manager() { return GameManagerControll::instance; }

// dataNongSan is dereferenced without a test, so the item table must be set before a call that
// shows an item picture.
const NongSan& item(const GameManagerControll& gm, int id) { return gm.dataNongSan->at(id); }

// False without saved preferences or outside the tutorial, so the ordinary timed panel is the
// default.
bool tutorialAt(int step) {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    return prefs && prefs->checkHuongdan() && prefs->getBuocHuongdan() == step;
}

// With no plot tapped this is false, which makes the sickle the fallback for the panel and the
// tool.
bool lastTappedIsTree(const GameManagerControll& gm) {
    const platform::Component* plot = gm.objOdatclick.get();
    return plot && plot->gameObject().tag() == object_tag::kOdat3;
}

// An empty template gives null instead of an object, so a caller that uses the result has to test
// it.
platform::GameObject* clone(GameManagerControll& gm, const platform::Ref<platform::GameObject>& templ,
                            platform::Vec3 at, platform::GameObject* parent = nullptr) {
    const platform::GameObject* t = templ.get();
    return t ? gm.scene().instantiate(*t, at, parent) : nullptr;
}

// A tool follower at `pos`, turned like the sickle template.
platform::GameObject* cloneTool(GameManagerControll& gm, const platform::Ref<platform::GameObject>& templ,
                                platform::Vec3 pos) {
    platform::GameObject* tool = clone(gm, templ, pos);
    if (tool)
        if (const platform::GameObject* sickle = gm.objLuoiliemThuhoach.get())
            tool->setLocalRotation(sickle->rotation());
    return tool;
}

// The bonus of a harvest: one tool or pill, one time in ten, shown in the pop-up's child 2.
void rollBonus(GameManagerControll& gm, platform::GameObject* popup) {
    platform::GameObject* bonus = childAt(popup, 2);
    setActive(bonus, false);
    platform::Random& random = gm.engine().random();
    const int a = random.range(0, kBonusDraws);
    const int b = random.range(0, kBonusDraws);
    // Of the 100 equally likely pairs 10 agree: 7 and 7 gives a bonus, 3 and 7 leaves child 2
    // hidden.
    if (a != b) return;
    // The upper bound is left out, as in the draws of 0..9 above, so idSpeedTime itself is not
    // drawn.
    const int id = random.range(gm.idCua, gm.idSpeedTime);
    setActive(bonus, true);
    setIcon(childAt(bonus, 0), item(gm, id).iconMake);
    // The reward is stored here and not when the pop-up closes, so each call can add an item: roll
    // once per harvest.
    if (PlayerPrefsController* prefs = PlayerPrefsController::instance) prefs->addKho(id, 1);
}

void playHarvestSound() {
    if (SoundController* sound = SoundController::instance) sound->_playSound(kHarvestSound);
}

}  // namespace

// The cast also gives null when objOdatclick holds another kind of component, so one null test
// covers both cases.
OdatControll* plotLastTapped() {
    GameManagerControll* gm = manager();
    return gm ? dynamic_cast<OdatControll*>(gm->objOdatclick.get()) : nullptr;
}

// Turns the name into a Kind before cloning, then fills the pop-up by child index: 0 is the main
// picture, 2 the bonus. The template's child order must therefore stay as it is.
void _sinhObjThuhoach(platform::GameObject* obj, int idsp, const std::string& nameObj) {
    GameManagerControll* gm = manager();
    if (!gm || !obj) return;
    enum class Kind { Rolled, Item, Map, Rubbish, None };
    const Kind kind = nameObj == "caytrong" || nameObj == object_tag::kNhamay || nameObj == "convat"
                          ? Kind::Rolled
                      : nameObj == "vatphamcv"      ? Kind::Item
                      : nameObj == "momap"          ? Kind::Map
                      : nameObj == object_tag::kRac ? Kind::Rubbish
                                                    : Kind::None;
    // An unknown kind has no pictures to show; a pop-up left without a lifetime would stay forever.
    if (kind == Kind::None) return;
    platform::GameObject* popup = clone(*gm, gm->objThuhoach, obj->position());
    // Without the template there is no picture and no bonus roll, but the harvest sound still
    // plays.
    if (popup) {
        platform::GameObject* icon = childAt(popup, 0);
        switch (kind) {
            case Kind::Rolled: {
                std::string sprite;
                if (nameObj == "caytrong") {
                    // The crop is read from the plot last tapped; idsp is ignored here, as it is
                    // for "convat".
                    if (const OdatControll* plot = plotLastTapped()) sprite = item(*gm, plot->idCay).iconMake;
                } else if (nameObj == object_tag::kNhamay) {
                    sprite = item(*gm, idsp).iconMake;
                } else if (cropLinks().sanphamConvat) {
                    sprite = cropLinks().sanphamConvat();
                }
                setIcon(childAt(icon, 0), sprite);
                rollBonus(*gm, popup);
                break;
            }
            case Kind::Item:
                setActive(icon, true);
                if (platform::SpriteRenderer* s = iconOf(childAt(icon, 0))) {
                    // The renderer is written directly because the sorting layer has to change
                    // together with the picture.
                    s->sprite = item(*gm, idsp).hinhanh;
                    s->sortingLayer = "Canvas";
                }
                setActive(childAt(popup, 1), false);
                setActive(childAt(popup, 2), false);
                break;
            // Child 2 is shown for certain here, with a fixed picture: nothing is rolled, and
            // nothing is added to the store.
            case Kind::Map:
                setActive(icon, true);
                setIcon(childAt(icon, 0), item(*gm, gm->idThuocno).hinhanh);
                setActive(childAt(popup, 1), false);
                setActive(childAt(popup, 2), true);
                setIcon(childAt(childAt(popup, 2), 0), item(*gm, gm->idCua).hinhanh);
                break;
            case Kind::Rubbish:
                setActive(icon, false);
                break;
            case Kind::None:
                break;
        }
        gm->scene().destroy(popup, kPopupSeconds);
    }
    playHarvestSound();
}

void _sinhObjLuoiliem(platform::GameObject* plot) {
    GameManagerControll* gm = manager();
    if (!gm || !plot) return;
    // The old panel goes before dialogTime is overwritten; afterwards nothing here would refer to
    // it.
    if (platform::GameObject* old = gm->dialogTime.get()) gm->scene().destroy(old);
    const platform::Vec3 p = plot->position();
    platform::GameObject* panel = clone(*gm, lastTappedIsTree(*gm) ? gm->cvGiothuhoach : gm->objLuoiliem,
                                        {p.x, p.y + kPanelLift, p.z}, plot);
    gm->dialogTime = panel;
    if (!panel) return;
    // In tutorial step 1 the panel gets no timed removal, so it waits until a tool is dragged out
    // of it or another panel replaces it.
    if (tutorialAt(1)) {
        if (cropLinks().delaySinhhand) cropLinks().delaySinhhand(1, p);
    } else {
        gm->scene().destroy(panel, kToolPanelSeconds);
    }
    // Scaling comes before keepPanelOnScreen, so that the fit to the screen is made with the final
    // size.
    scaleBy(panel, Until::getSize());
    if (!tutorialAt(1)) gm->keepPanelOnScreen(panel);  // the tutorial's hand starts where the bubble opened
}

void _sinhluoiliemthuhoach(platform::Vec3 pos) {
    GameManagerControll* gm = manager();
    if (!gm) return;
    platform::TouchCameraController::checkCamFollow = true;
    cloneTool(*gm, lastTappedIsTree(*gm) ? gm->objGiothuhoach : gm->objLuoiliemThuhoach, pos);
}

// Unlike the sickle panel, this one times out in the tutorial too and is not moved to fit the
// screen.
void _sinhCanvasTuoinuoc(platform::GameObject* plot) {
    GameManagerControll* gm = manager();
    if (!gm || !plot) return;
    if (platform::GameObject* old = gm->dialogTime.get()) gm->scene().destroy(old);
    const platform::Vec3 p = plot->position();
    platform::GameObject* panel = clone(*gm, gm->objTuoinuoc, {p.x, p.y + kPanelLift, p.z}, plot);
    gm->dialogTime = panel;
    if (!panel) return;
    // The count's text sits at panel child 0, then child 1, then child 0. It is written once at
    // opening and does not follow later changes of the store.
    platform::GameObject* label = childAt(childAt(childAt(panel, 0), 1), 0);
    if (auto* text = label ? label->getComponent<platform::Text>() : nullptr)
        if (const PlayerPrefsController* prefs = PlayerPrefsController::instance)
            text->text = std::to_string(prefs->getVpKho(gm->idBinhtuoinuoc));
    gm->scene().destroy(panel, kWateringPanelSeconds);
    scaleBy(panel, Until::getSize());
}

namespace {

// The watering can and the shovel: the camera stays, the panel and the tutorial hand go, and the
// tree's marker pauses while the tool is out.
platform::GameObject* spawnCan(GameManagerControll& gm, platform::Vec3 pos) {
    platform::TouchCameraController::checkCamFollow = true;
    gm.destroyHand();
    platform::GameObject* can = cloneTool(gm, gm.binhtuoinuoc, pos);
    if (OdatControll* plot = plotLastTapped()) plot->destroyCanvastuoinuoc();
    return can;
}

}  // namespace

void _sinhBinhTuoinuoc(platform::Vec3 pos) {
    if (GameManagerControll* gm = manager()) spawnCan(*gm, pos);
}

// The shovel is a clone of the watering can's template; the picture and the checkXoacay flag set
// below are what tell the two apart.
void _sinhXengxoacay(platform::Vec3 pos) {
    GameManagerControll* gm = manager();
    if (!gm) return;
    platform::GameObject* shovel = spawnCan(*gm, pos);
    if (!shovel) return;
    // The map's tool pictures start with the shovel; without them, the shovel item's own icon.
    setIcon(childAt(shovel, 0), gm->spVatpham.empty() ? item(*gm, gm->idXeng).iconMake : gm->spVatpham[0]);
    if (auto* follower = shovel->getComponent<HatgiongForllow>()) follower->checkXoacay = true;
}

void _showBarshopcaytrong(const std::string& odattag, bool check) {
    GameManagerControll* gm = manager();
    if (!gm) return;
    // Hiding all the bars first keeps two families from showing together when one bar is opened
    // over another.
    for (const auto& bar : gm->barHatgiong) setActive(bar.get(), false);
    setActive(gm->panelHatgiong.get(), check);
    // Only the bar whose tag matches follows `check`: "odat2" sets bar 1. The double bound allows
    // for a list with fewer than three bars.
    for (std::size_t i = 0; i < std::size(kSeedTags) && i < gm->barHatgiong.size(); ++i)
        if (odattag == kSeedTags[i]) setActive(gm->barHatgiong[i].get(), check);
    gm->hidenButton(check);
    Until::showPanel = check;
    platform::TouchCameraController::checkCamFollow = true;
}

// Reads the tag in Until::tagOdat, not the plot itself. A tag other than the second and third
// family's falls back to template 0, and a list too short for the index gives null.
platform::GameObject* getHatgiong() {
    GameManagerControll* gm = manager();
    if (!gm) return nullptr;
    const std::size_t i = Until::tagOdat == object_tag::kOdat2   ? 1
                          : Until::tagOdat == object_tag::kOdat3 ? 2
                                                                 : 0;
    return i < gm->loaiHatGiong.size() ? gm->loaiHatGiong[i].get() : nullptr;
}

void _sinhhatgiong(platform::Vec3 pos, int id) {
    GameManagerControll* gm = manager();
    if (!gm) return;
    platform::TouchCameraController::checkCamFollow = true;
    const platform::GameObject* templ = getHatgiong();
    if (!templ) return;
    platform::GameObject* seed = gm->scene().instantiate(*templ, pos);
    setIcon(seed, item(*gm, id).iconMake);
    // Templates exist per family, not per seed, so the follower has to be told which item it
    // carries.
    if (auto* follower = seed->getComponent<HatgiongForllow>()) follower->idHatgiong = id;
}

// The plot itself handles the planting in trongcay; with no plot tapped the click does nothing.
void hatgiongclick(int id) {
    if (OdatControll* plot = plotLastTapped()) plot->trongcay(id);
}

void delayInstance() {
    // The callback captures nothing and writes only a static flag, so it depends on no object that
    // could be gone by then.
    if (GameManagerControll* gm = manager())
        gm->invokeLater(kItemMakeSeconds, [] { Until::checkInstanItemMake = false; });
}

}  // namespace game
