// The game manager's floating texts, reward flights, effects, camera moves and countdown panel.
#include "game/core/CountdownTarget.h"
#include "game/core/DonghoGame.h"
#include "game/core/GameManagerControll.h"
#include "game/core/GemFly.h"
#include "game/core/PanelPlacement.h"
#include "game/core/Until.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

constexpr float kCameraSeconds = 0.5f;
constexpr float kCameraLift = 1.2f;
// The z the camera is sent to, whatever the z of the point it should look at.
constexpr float kCameraDepth = -40;
constexpr float kCountdownSeconds = 3;
constexpr float kPetCountdownSeconds = 4;
// Both language forms are listed because nameConvat is compared as text, and it may hold either.
const char* const kWellNames[] = {"Giếng nước", "Wells"};

// Multiplies the scale the object already has, so the template's own proportions survive; z is
// left alone.
void scaleBy(platform::GameObject* o, float f) {
    if (!o) return;
    platform::Vec3 s = o->localScale();
    o->setLocalScale({s.x * f, s.y * f, s.z});
}

platform::GameObject* childAt(platform::GameObject* o, int i) { return o ? o->child(i) : nullptr; }

// Passes null through, so a chain of child and component lookups needs one test at its end.
template <class T>
T* componentAt(platform::GameObject* o) {
    return o ? o->getComponent<T>() : nullptr;
}

bool isWellName(const std::string& name) { return name == kWellNames[0] || name == kWellNames[1]; }

constexpr int kAboveDialogsOrder = 90;

// A floating element's first child carries its canvas; over dialogs it goes to the top layer.
// The screen's dialogs always draw above the world, so the element moves onto the screen, its
// parts anchored at the screen point of `at`.
void raiseAboveDialogs(platform::GameObject* panel, platform::Vec2 at) {
    auto* canvas = componentAt<platform::Canvas>(panel);
    if (!canvas) return;
    // Set before the checks below: without a main camera or a valid screen size the element stays
    // in the world, but on the top layer.
    canvas->sortingLayer = "Canvas";
    platform::Engine& engine = panel->scene().engine();
    const platform::Camera* cam = platform::Camera::main(engine);
    if (!cam || engine.screenWidth() <= 0 || engine.screenHeight() <= 0) return;
    const platform::Vec2 screen = cam->worldToScreen(at);
    // Screen y counts down from the top while anchors count up from the bottom, hence the 1 minus.
    // On a 1000 by 500 screen the point (250, 100) becomes the anchor (0.25, 0.8).
    const platform::Vec2 anchor{screen.x / static_cast<float>(engine.screenWidth()),
                                1 - screen.y / static_cast<float>(engine.screenHeight())};
    // Sizes are measured before the render mode and anchors change, since both can alter what
    // size() reports. With anchorMin equal to anchorMax, sizeDelta is the full size, so writing
    // the measured value back keeps each part as large as it was.
    std::vector<std::pair<platform::RectTransform*, platform::Vec2>> parts;
    for (int i = 0; i < panel->childCount(); ++i)
        if (auto* rect = panel->child(i)->getComponent<platform::RectTransform>())
            parts.emplace_back(rect, rect->size());
    canvas->renderMode = "screen";
    canvas->sortingOrder = kAboveDialogsOrder;
    for (auto& [rect, size] : parts) {
        rect->anchorMin = anchor;
        rect->anchorMax = anchor;
        rect->sizeDelta = size;
    }
}

}  // namespace

// Returns null when the template is not set, and each caller then stops without showing anything.
// The caller owns the lifetime of the copy, usually by a timed destroy.
platform::GameObject* GameManagerControll::clone(const Object& templ, platform::Vec3 pos,
                                                 platform::GameObject* parent) {
    const platform::GameObject* t = templ.get();
    if (!t) return nullptr;
    return scene().instantiate(*t, pos, parent);
}

// The element is built in order: text, scale, layer, then placement, with its removal booked at
// the end.
void GameManagerControll::showObjText(platform::Vec2 pos, const std::string& txt, bool checkCanvas) {
    platform::GameObject* o = clone(objText, {pos.x, pos.y, 0});
    if (!o) return;
    platform::GameObject* panel = o->child(0);
    if (auto* text = componentAt<platform::Text>(childAt(panel, 0))) text->text = txt;
    scaleBy(panel, Until::getSize());
    if (checkCanvas) raiseAboveDialogs(panel, pos);
    // Placement comes after the scale and the possible move to the screen, because it has to work
    // with the panel's final size and position.
    keepPanelOnScreen(o);
    scene().destroy(o, kTextSeconds);
}

void GameManagerControll::showObjAddCGD(platform::Vec2 pos, int cgd, const std::string& coint_gem_diamod,
                                        bool checkCanvas) {
    platform::GameObject* o = clone(objAddCGD, {pos.x, pos.y, 0});
    if (!o) return;
    platform::GameObject* panel = o->child(0);
    platform::GameObject* icon = childAt(panel, 0);
    if (auto* text = componentAt<platform::Text>(childAt(icon, 0))) text->text = "+ " + std::to_string(cgd);
    // Index into spCGD: "gem" gives 1, "diamod" gives 2 and any other string gives 0. If the list
    // is too short for the index, the template's own sprite stays.
    const std::size_t kind = coint_gem_diamod == "gem" ? 1 : coint_gem_diamod == "diamod" ? 2 : 0;
    if (auto* image = componentAt<platform::Image>(icon); image && kind < spCGD.size())
        image->sprite = spCGD[kind];
    scaleBy(panel, Until::getSize());
    if (checkCanvas) raiseAboveDialogs(panel, pos);
    keepPanelOnScreen(o);
    scene().destroy(o, kTextSeconds);
}

// Launches an icon towards posend using the first child of the harvest group; the children at 1
// and 2 are switched off so that only this flight shows.
void GameManagerControll::sinhvatphamnhan(platform::Vec3 pos, const std::string& icon,
                                          platform::GameObject* posend) {
    platform::GameObject* group = clone(objThuhoach, pos);
    if (!group) return;
    if (platform::GameObject* flight = group->child(0)) {
        flight->setActive(true);
        if (auto* sprite = componentAt<platform::SpriteRenderer>(flight->child(0))) sprite->sprite = icon;
        if (auto* fly = flight->getComponent<GemFly>()) {
            // Written after setActive on purpose: GemFly::onEnable may have picked a target from
            // the tag, and this replaces it. checkVP keeps later enables from choosing again and
            // also suppresses the warehouse animation on landing.
            fly->pointerGem = posend;
            fly->checkVP = true;
        }
    }
    for (int i : {1, 2})
        if (platform::GameObject* other = group->child(i)) other->setActive(false);
    // The flight destroys only its own object on arrival, so the surrounding group needs its own
    // timed removal.
    scene().destroy(group, kFlightGroupSeconds);
}

// An id outside arEff, or a slot without a template, plays nothing.
void GameManagerControll::playEff(int id, platform::Vec3 pos) {
    if (id < 0 || id >= static_cast<int>(arEff.size())) return;
    if (platform::GameObject* o = clone(arEff[static_cast<std::size_t>(id)], pos))
        scene().destroy(o, kEffectSeconds);
}

// Called by GemFly when an item lands at the warehouse.
void GameManagerControll::playAnimNhakho() {
    if (platform::Animator* anim = animNhakho.get()) anim->setTrigger("addsp");
}

// Only x and y of pos count. For (3, 2, 0) the camera glides to (3, 3.2, -40) in half a second.
void GameManagerControll::_camView(platform::Vec3 pos) {
    if (platform::GameObject* cam = cameraObject())
        platform::Tweens::of(scene()).moveTo(cam, {pos.x, pos.y + kCameraLift, kCameraDepth}, kCameraSeconds);
}

// --- countdown panel --------------------------------------------------------------------------

platform::GameObject* GameManagerControll::openCountdownPanel(platform::Vec3 at, platform::GameObject* parent,
                                                              int timeLife, std::int64_t fullTime) {
    // One countdown panel exists at a time: the previous one goes before the new one is made, and
    // dialogTime is overwritten even when the clone fails, so it never keeps pointing at the old
    // panel.
    if (platform::GameObject* old = dialogTime.get()) scene().destroy(old);
    platform::GameObject* panel = clone(canvasTime, at, parent);
    dialogTime = panel;
    if (!panel) return nullptr;
    if (auto* clock = panel->getComponent<DonghoGame>()) {
        // The full time goes in before the count starts, so the first bar never divides by 0.
        clock->timeCay = fullTime;
        clock->_Dem(timeLife);
    }
    return panel;
}

// Shows the time left over obj and records what it belongs to. With convat true the object is
// known by nameConvat, which must already be set; otherwise obj is treated as a plot. checkConvat
// stores that choice, and countdownOwner relies on it when the player pays to shorten the wait.
void GameManagerControll::showCanvasTime(platform::GameObject* obj, int timeLife, bool convat) {
    if (!obj) return;
    const platform::Vec3 p = obj->position();
    platform::GameObject* panel = nullptr;
    std::string title;
    if (convat) {
        const bool well = isWellName(nameConvat);
        // For other names kcptObj keeps the value it already had.
        if (well) kcptObj = 1;
        // Offsets depend on the name. For an object at (2, 1) a well's panel opens at (2, 2.5), a
        // pig's at (2, 1.8) and that of any other name at (2.2, 1.8).
        const float lift = well ? 1.5f : 0.8f;
        checkConvat = true;
        const bool centred = well || nameConvat == "Pig" || nameConvat == "Lợn";
        const float dx = centred ? 0.0f : 0.2f;
        const std::int64_t full = well ? dataNongSan->at(idBinhtuoinuoc).timept : timeptConvat;
        panel = openCountdownPanel({p.x + dx, p.y + lift, p.z}, nullptr, timeLife, full);
        title = nameConvat;
    } else {
        checkConvat = false;
        CountdownPlot* plot = obj->getComponent<CountdownPlot>();
        // An object without a CountdownPlot component gets a kcptObj of 1.
        kcptObj = plot ? plot->getKcpt() : 1;
        const NongSan& crop = dataNongSan->at(plot ? plot->countdownCropId() : -1);
        // The panel becomes a child of the plot here, while the other branch leaves it without a
        // parent.
        panel = openCountdownPanel({p.x, p.y + 0.8f, p.z}, obj, timeLife, crop.timept);
        title = Until::localized(crop.nameV, crop.nameE);
    }
    if (!panel) return;
    if (auto* text = componentAt<platform::Text>(childAt(panel->child(0), 1))) text->text = title;
    // Removal is booked after the title is set but before scaling and placement; the panel still
    // exists for those, because the destroy is delayed by three seconds.
    scene().destroy(panel, kCountdownSeconds);
    scaleBy(panel, Until::getSize());
    keepPanelOnScreen(panel);
}

// Collects the screen rectangles of the fixed interface and moves the panel around them. The top
// bar limits the area the panel may use, and the corner buttons are then avoided within that area,
// so the area must be computed first.
void GameManagerControll::keepPanelOnScreen(platform::GameObject* panel) const {
    if (!panel) return;
    std::vector<platform::RectF> topBar, corner;
    auto add = [](std::vector<platform::RectF>& to, const platform::GameObject* o) {
        // Hidden elements are left out, so a panel is not pushed away from something the player
        // cannot see.
        if (const auto* rt = o ? o->getComponent<platform::RectTransform>() : nullptr;
            rt && o->activeInHierarchy())
            to.push_back(rt->screenRect());
    };
    // The parent of each text is measured, not the text, so the whole counter around the number is
    // kept free.
    for (const Ref<platform::Text>& t : arTxtUi)
        if (const platform::Text* text = t.get()) add(topBar, text->gameObject().parent());
    add(topBar, btnSetting.get());
    add(corner, btnShop.get());
    add(corner, btnRewards.get());
    const platform::RectF area = panelArea(*panel, topBar);
    keepPanelIn(*panel, area);
    keepPanelClearOf(*panel, area, corner);
}

// Variant for pets: it leaves checkConvat and kcptObj untouched, so the pet does not become what
// countdownOwner returns.
void GameManagerControll::showCVPets(platform::GameObject* obj, int timeLife) {
    if (!obj) return;
    const platform::Vec3 p = obj->position();
    const CountdownPet* pet = obj->getComponent<CountdownPet>();
    platform::GameObject* panel = openCountdownPanel({p.x - 0.2f, p.y + 1.0f, p.z}, nullptr, timeLife,
                                                     pet ? pet->countdownFullTime() : 0);
    if (!panel) return;
    // Child 1 is the title showCanvasTime would fill; it is hidden here with two further parts.
    for (int i : {1, 3, 4})
        if (platform::GameObject* part = childAt(panel->child(0), i)) part->setActive(false);
    scaleBy(panel, Until::getSize());
    keepPanelOnScreen(panel);
    scene().destroy(panel, kPetCountdownSeconds);
}

// Finds what the latest showCanvasTime call was about: a plot when checkConvat is false, else the
// well or the clicked object, depending on nameConvat. The cast yields null for an empty reference
// or a component that is no CountdownTarget, and both callers test for that.
CountdownTarget* GameManagerControll::countdownOwner() const {
    const Ref<platform::Component>& owner = !checkConvat             ? objOdatclick
                                            : isWellName(nameConvat) ? giengController
                                                                     : mouseDownConvat;
    return dynamic_cast<CountdownTarget*>(owner.get());
}

void GameManagerControll::buyKcpt() {
    if (CountdownTarget* owner = countdownOwner()) owner->buyKcpt();
}

void GameManagerControll::speedTime() {
    CountdownTarget* owner = countdownOwner();
    // Asked before anything changes, so a target that refuses the pill costs the player nothing.
    if (!owner || !owner->takesGrowthPill()) return;
    owner->speedTime();
    // One pill leaves the stock only after the time has been shortened.
    if (PlayerPrefsController::instance) PlayerPrefsController::instance->removeVpKho(idSpeedTime, 1);
}

}  // namespace game
