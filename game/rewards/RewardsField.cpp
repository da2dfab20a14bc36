#include "game/rewards/RewardsField.h"

#include "game/core/CropLinks.h"
#include "game/core/GameManagerControll.h"
#include "game/core/TutorialLinks.h"
#include "game/rewards/GameManagerDaily.h"
#include "game/rewards/GameManagerKhicau.h"
#include "game/rewards/QuaKhiCau.h"
#include "game/state/GameContent.h"
#include "game/state/ObjectTags.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/RewardPrefs.h"
#include "platform/scene/Engine.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

constexpr std::string_view kBalloonTag = object_tag::kKhicau;

template <class T>
void fillIfEmpty(platform::Ref<T>& slot, const platform::Ref<T>& value) {
    if (!slot) slot = value;
}

}  // namespace

void RewardsField::fields(platform::FieldVisitor& v) {
    v.object("dialogDaily", dialogDaily);
    v.object("objKhicau", objKhicau);
    v.object("tfKhicau", tfKhicau);
}

void RewardsField::awake() {
    const ContentDatabase& db = gameContent();
    buildPath(db);
    setUpTemplate(db);
    linkHub();
    // Filled here rather than at registration: the crop fields and the tutorial clear their
    // links when they register, in whatever order the game registers them.
    cropLinks().sinhKhicau = sinhKhicau;
    tutorialLinks().loadPhanthuongngay = loadPhanthuongngay;
}

void RewardsField::start() { resumeTutorialBalloon(); }

void RewardsField::buildPath(const ContentDatabase& db) {
    platform::GameObject* root = tfKhicau.get();
    if (!root || root->childCount() > 0) return;
    for (std::size_t i = 0; i < db.balloon.path.size(); ++i) {
        platform::GameObject* p = scene().createObject("Khicau " + std::to_string(i), root);
        p->setPosition({db.balloon.path[i].x, db.balloon.path[i].y, 0});
    }
}

void RewardsField::setUpTemplate(const ContentDatabase& db) {
    platform::GameObject* balloon = objKhicau.get();
    if (!balloon) return;
    if (auto* flight = balloon->getComponent<QuaKhiCau>()) flight->speed = db.balloon.speed;
    if (auto* sprite = balloon->getComponent<platform::SpriteRenderer>();
        sprite && !db.balloon.sprite.empty())
        sprite->sprite = db.balloon.sprite;
}

void RewardsField::linkHub() const {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) {
        engine().log("RewardsField: the scene has no GameManagerControll; no daily reward and no balloon");
        return;
    }
    fillIfEmpty(gm->dialogDaily, dialogDaily);
    fillIfEmpty(gm->objKhicau, objKhicau);
    if (gm->tfKhicau.empty())
        if (const platform::GameObject* root = tfKhicau.get())
            for (int i = 0; i < root->childCount(); ++i) gm->tfKhicau.emplace_back(root->child(i));
    if (gm->timeDelayKhicau <= 0) gm->timeDelayKhicau = gameContent().balloon.timeDelayKhicau;
}

// The hub starts the balloon cycle only once the tutorial is over, but the tutorial's last step
// needs its balloon: one that was waiting comes back to the gift point, one still on its way
// when the game was left is sent again.
void RewardsField::resumeTutorialBalloon() {
    GameManagerControll* gm = GameManagerControll::instance;
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!gm || !prefs || !prefs->checkHuongdan() || prefs->getBuocHuongdan() < kFirstBalloonStep) return;
    if (scene().findWithTag(kBalloonTag)) return;
    if (getChonhanKC(*prefs))
        showWaitingKhicau(*gm);
    else
        sinhKhicau();
}

}  // namespace game
