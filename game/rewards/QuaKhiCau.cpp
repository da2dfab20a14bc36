/*
 * Moves one balloon through arriving, waiting and leaving, with vitri as the state that
 * lateUpdate() acts on. arrive() brings it to point 0 and switches its colliders on; a tap then
 * leads to nhanqua(), which pays the gift and sets kLeaving; leave() flies it out, restarts the
 * hub's cycle and destroys the object. While it waits, lateUpdate() does nothing. The saved
 * waiting flag is set on arrival and cleared at payment, and chayKhicau() relies on it to choose
 * between a waiting gift and a countdown.
 */
#include "game/rewards/QuaKhiCau.h"

#include "game/core/DialogRules.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/rewards/GameManagerDaily.h"
#include "game/rewards/GameManagerKhicau.h"
#include "game/rewards/KhicauRules.h"
#include "game/sound/SoundController.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/RewardPrefs.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Engine.h"

namespace game {

void QuaKhiCau::fields(platform::FieldVisitor& v) {
    v.field("vitricu", tap_.vitricu);
    v.field("mouseTime", tap_.mouseTime);
    v.field("vitri", vitri);
    v.field("speed", speed);
    v.field("maxSpeed", maxSpeed);
    v.field("iconCoin", iconCoin);
    v.field("iconDiamod", iconDiamod);
    v.objects("tfKhicau", tfKhicau);
    v.field("idvp", idvp);
    v.field("rdvtdi", rdvtdi);
}

void QuaKhiCau::awake() {
    for (const auto& c : gameObject().components())
        if (auto* collider = dynamic_cast<platform::Collider2D*>(c.get())) boxClick_.push_back(collider);
}

void QuaKhiCau::start() {
    // Taken before arrive() slows the balloon, so leave() can bring it back to its full speed.
    maxSpeed = speed;
    if (const GameManagerControll* gm = GameManagerControll::instance) tfKhicau = gm->tfKhicau;
    // No taps during the flight in; arrive() switches the colliders on at the gift point.
    tatBoxClick(true);
}

void QuaKhiCau::tatBoxClick(bool check) {
    for (platform::Collider2D* c : boxClick_) c->setEnabled(!check);
}

bool QuaKhiCau::tappable() const {
    for (const platform::Collider2D* c : boxClick_)
        if (c->enabled()) return true;
    return false;
}

// --- flight ----------------------------------------------------------------------------------

void QuaKhiCau::lateUpdate() {
    const float dt = scene().deltaTime();
    if (vitri == kArriving)
        arrive(dt);
    else if (vitri == kLeaving)
        leave(dt);
}

// A balloon created at the gift point itself, as for a saved gift, lands in its first frame here
// and goes straight to waiting.
void QuaKhiCau::arrive(float dt) {
    const platform::GameObject* gift = tfKhicau.empty() ? nullptr : tfKhicau[0].get();
    if (!gift) return;
    const platform::Vec3 at = gameObject().position();
    const platform::Vec2 target = gift->position().xy();
    const platform::Vec2 p = moveTowards(at.xy(), target, speed * dt);
    gameObject().setPosition({p.x, p.y, at.z});
    // The slower speed applies from the next frame, as this frame's step is already made.
    if (platform::distance(p, target) < kSlowDownDistance) speed = slowDown(speed, dt);
    // The exact comparison works because moveTowards() returns the target itself once it is within
    // one step.
    if (!(p == target)) return;
    vitri = kWaiting;
    if (PlayerPrefsController* prefs = PlayerPrefsController::instance) setChonhanKC(*prefs, 1);
    tatBoxClick(false);
}

void QuaKhiCau::leave(float dt) {
    speed = speedUp(speed, maxSpeed, dt);
    const GameManagerControll* gm = GameManagerControll::instance;
    const int entry = gm ? gm->rdvt : 0;
    const int points = static_cast<int>(tfKhicau.size());
    // Exit 0 means not chosen yet, and the entry point is not used again. A draw takes up the
    // whole frame, and its result is tested in the next one, so a draw equal to the entry is
    // simply repeated.
    if (rdvtdi == 0 || rdvtdi == entry || rdvtdi >= points) {
        rdvtdi = drawEdgePoint(engine().random(), points);
        return;
    }
    const platform::GameObject* exit = tfKhicau[static_cast<std::size_t>(rdvtdi)].get();
    if (!exit) return;
    const platform::Vec3 at = gameObject().position();
    const platform::Vec2 target = exit->position().xy();
    const platform::Vec2 p = moveTowards(at.xy(), target, speed * dt);
    gameObject().setPosition({p.x, p.y, at.z});
    if (!(p == target)) return;
    // The waiting flag was cleared when the gift was paid, so this starts a countdown. It comes
    // before the destruction, while this object is still in use.
    chayKhicau();
    scene().destroy(&gameObject());
}

// --- tap and gift ----------------------------------------------------------------------------

void QuaKhiCau::onMouseDown() { tap_.press(scene()); }

void QuaKhiCau::onMouseUp() {
    if (!tap_.release(scene()) || !tappable()) return;
    if (SoundController* sound = SoundController::instance) sound->_playSound(kTapSound);
    // While the tutorial runs, a tap pays only at the balloon's own step; at other steps it just
    // makes the sound.
    if (tutorialRunning()) {
        if (tutorialStep() == kTutorialStep) finishTutorial();
        return;
    }
    // The colliders stay on while the balloon leaves, so a second tap can get here; idvp is -1 by
    // then and nothing more is paid.
    if (idvp >= 0) nhanqua();
}

// The tutorial's last step: the first gift ends it, and the daily reward is offered.
void QuaKhiCau::finishTutorial() {
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs) return;
    gm->destroyHand();
    // The gift is paid before the tutorial state is changed, and the daily check is started last,
    // once the new state is set.
    if (idvp >= 0) nhanqua();
    gm->destroyHand();
    gm->disbaleHandMap();
    prefs->setThoatHD(0);
    prefs->setHuongdan(1);
    prefs->setBuocHuongdan(0);
    loadPhanthuongngay();
}

void QuaKhiCau::nhanqua() {
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs) return;
    // Cleared before the payment, so the gift being paid no longer counts as waiting.
    setChonhanKC(*prefs, 0);
    const platform::Vec3 at = gameObject().position();
    gm->playEff(kCollectEffect, at);
    // The kind and amount are drawn only now, from the current level; the idvp field merely tells
    // whether the gift is still there.
    const KhicauGift gift = KhicauGift::draw(engine().random(), prefs->getLevel());
    const bool coins = gift.idvp == 0;
    if (coins)
        prefs->addCoin(gift.amount);
    else
        prefs->addDiamod(gift.amount);
    gm->sinhvatphamnhan(at, coins ? iconCoin : iconDiamod, (coins ? gm->posCoin : gm->posDiamod).get());
    const std::string n = "+ " + std::to_string(gift.amount);
    gm->showObjText(at.xy(),
                    coins ? Until::localized(n + " vàng", n + " gold")
                          : Until::localized(n + " kim cương", n + " diamod"),
                    false);
    idvp = -1;
    vitri = kLeaving;
}

}  // namespace game
