#include "game/crops/HatgiongForllow.h"

#include "game/core/CropLinks.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/crops/GameManagerOdat.h"
#include "game/crops/OdatControll.h"
#include "game/state/ObjectTags.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/anim/Animator.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

constexpr std::string_view kSickleTag = follower_tag::kLuoiliem;
constexpr int kHarvestStep = 1, kPlantStep = 3, kFeedStep = 9;

bool isRipeAnnualOdat(platform::Collider2D& other) {
    if (other.gameObject().tag() != object_tag::kOdat) return false;
    const OdatControll* plot = plotOf(other);
    return plot && plot->ttodat == plot_state::kThuhoach;
}

}  // namespace

HatgiongForllow* followerOf(platform::Collider2D& collider) {
    for (platform::GameObject* o = &collider.gameObject(); o; o = o->parent())
        if (auto* f = o->getComponent<HatgiongForllow>()) return f;
    return nullptr;
}

void HatgiongForllow::fields(platform::FieldVisitor& v) {
    v.field("idHatgiong", idHatgiong);
    v.field("checkItemMake", checkItemMake);
    v.field("checkXoacay", checkXoacay);
}

void HatgiongForllow::start() {
    if (!checkItemMake) _showBarshopcaytrong("", false);
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (prefs && prefs->checkHuongdan() && prefs->getBuocHuongdan() == kPlantStep)
        if (GameManagerControll* gm = GameManagerControll::instance) gm->destroyHand();
}

void HatgiongForllow::update() {
    const platform::InputSystem* input = platform::InputSystem::of(scene());
    if (!input) return;
    const platform::Vec2 p = input->pointerWorldPosition();
    gameObject().setPosition({p.x, p.y, 0});
    if (input->releasedThisFrame()) scene().destroy(&gameObject());
}

void HatgiongForllow::swing(bool on) {
    if (auto* anim = gameObject().getComponent<platform::Animator>()) anim->setBool("thuhoach", on);
}

// The sickle swings over ripe plots of the first field; the second field's plots take the harvest
// without the swing. The plot, older in the physics world, hears the overlap first and is
// harvested at once: the swing is decided when the overlap begins too, while the crop is there.
void HatgiongForllow::onTriggerEnter2D(platform::Collider2D& other) { onTriggerStay2D(other); }

void HatgiongForllow::onTriggerStay2D(platform::Collider2D& other) {
    if (gameObject().tag() == kSickleTag && isRipeAnnualOdat(other)) swing(true);
}

void HatgiongForllow::onTriggerExit2D(platform::Collider2D& other) {
    if (gameObject().tag() == kSickleTag && other.gameObject().tag() == object_tag::kOdat) swing(false);
}

void HatgiongForllow::onDestroy() {
    if (!checkItemMake) platform::TouchCameraController::checkCamFollow = false;
    Until::checkInstanHatgiong = false;
    delayInstance();
    tutorialOnDrop();
}

void HatgiongForllow::tutorialOnDrop() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs || !prefs->checkHuongdan()) return;
    const CropLinks& links = cropLinks();
    const int step = prefs->getBuocHuongdan();
    if (gameObject().tag() == kSickleTag && step == kHarvestStep) {
        const auto& next = Until::checkThuhoachlua ? links.huongdanOrder : links.huongdanthuhoachlua;
        if (next) next();
    }
    if (step == kPlantStep && links.huongdanmoodat) links.huongdanmoodat();
    if (step == kFeedStep) {
        prefs->setBuocHuongdan(10);
        if (links.huongdanKhicau) links.huongdanKhicau();
    }
}

}  // namespace game
