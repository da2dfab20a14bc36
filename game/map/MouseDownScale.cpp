/*
 * Answers a tap on a fixed map object with a short bounce, then picks any further action by the
 * object's name. `scale` is the shared target of the bounce: `bounce` and `scaleSmall` each write
 * it, and `tweenScaleTo` reads it when a tween starts. The tap check, the tutorial check, the
 * sound, the bounce and the named action run in that order, so a tap refused early leaves no
 * trace.
 */
#include "game/map/MouseDownScale.h"

#include <cmath>

#include "game/core/GameManagerControll.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/Until.h"
#include "game/sound/SoundController.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ButtonHandler.h"

namespace game {

namespace {

constexpr const char* kPetHouse = "nhapets";
constexpr const char* kLevelUpTestObject = "mouseDown levelup";

// What the level-up test object hands out besides the level.
constexpr int kTestCoins = 1000, kTestGems = 50, kTestDiamonds = 10;
constexpr int kTestGoodsLast = 19, kTestGoods = 5, kTestTools = 10;

float signOf(float x) { return x < 0 ? -1.0f : 1.0f; }

}  // namespace

void MouseDownScale::fields(platform::FieldVisitor& v) {
    v.field("mouseTime", tap_.mouseTime);
    v.field("vitricu", tap_.vitricu);
    v.field("scale", scale);
    v.object("dialogShop", dialogShop);
}

platform::Vec2 MouseDownScale::bounceScale(float scaleX, float size) { return {signOf(scaleX) * size, size}; }

void MouseDownScale::onMouseDown() { tap_.press(scene()); }

void MouseDownScale::onMouseUp() {
    if (!tap_.release(scene())) return;
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (prefs && prefs->checkHuongdan()) return;
    if (SoundController::instance) SoundController::instance->_playSound(0);
    bounce();
    if (gameObject().name() == kPetHouse) openPetShop();
    if (gameObject().name() == kLevelUpTestObject) levelUpForTesting();
}

// `scale` may be negative for a mirrored object, so y takes its absolute value; otherwise the
// picture would also turn upside down. The depth scale is kept.
void MouseDownScale::tweenScaleTo(float seconds) {
    const platform::Vec3 s = gameObject().localScale();
    platform::Tweens::of(scene()).scaleTo(&gameObject(), {scale, std::fabs(scale), s.z}, seconds,
                                          platform::Ease::Linear);
}

// The growing tween has to start before `scaleSmall`, which overwrites `scale` with the resting
// value.
void MouseDownScale::bounce() {
    scale = bounceScale(gameObject().localScale().x, kBounceScale).x;
    tweenScaleTo(kGrowSeconds);
    startRoutine(scaleSmall());
}

platform::Routine MouseDownScale::scaleSmall() {
    scale = signOf(scale);
    co_await platform::WaitSeconds{kPauseSeconds};
    tweenScaleTo(kSettleSeconds);
}

// A shop found through the link is kept in `dialogShop`, so later taps skip the lookup.
void MouseDownScale::openPetShop() {
    if (!dialogShop && links().dialogShop) dialogShop = links().dialogShop();
    // Without a shop in the scene the pet house only bounces.
    platform::GameObject* shop = dialogShop.get();
    if (!shop) return;
    shop->setActive(true);
    Until::showPanel = true;
    // The shop is reached through its button interface rather than its type. The first component
    // that accepts the button ends the search.
    for (const auto& c : shop->components())
        if (auto* h = dynamic_cast<platform::ButtonHandler*>(c.get()))
            if (h->onButton("btnTabClick", kShopPetsTab)) break;
}

// The last goods id is included, so ids 0 to 19 get 5 each, 100 in total. A tool id inside that
// range receives both amounts, 15.
void MouseDownScale::levelUpForTesting() {
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs) return;
    gm->LevelUp(prefs->getLevel() + 1);
    prefs->addCoin(kTestCoins);
    prefs->addGem(kTestGems);
    prefs->addDiamod(kTestDiamonds);
    for (int id = 0; id <= kTestGoodsLast; ++id) prefs->addKho(id, kTestGoods);
    for (int id : {gm->idCua, gm->idKeo, gm->idXeng, gm->idThuocno}) prefs->addKho(id, kTestTools);
}

}  // namespace game
