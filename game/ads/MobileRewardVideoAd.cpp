/*
 * Trades a watched video for a gift while the day's allowance lasts. ButtonGift opens the
 * question, ButtonYes shows the ad, and the SDK's reward callback uses up one view and saves the
 * gift in the prefs without granting it. Confirming the dialog pays the saved gift; if the game
 * ends before that, a later start pays it. setDialogConguration has to run before the reward is
 * earned, because it sets the kind and amount that are saved.
 */
#include "game/ads/MobileRewardVideoAd.h"

#include "game/ads/RewardVideo.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/RewardPrefs.h"
#include "platform/ads/AdsSdk.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Gives null for a null parent or an index out of range, so lookups can be nested without a check
// between them.
platform::GameObject* childAt(const platform::GameObject* o, int i) {
    return o && i >= 0 && i < o->childCount() ? o->child(i) : nullptr;
}

// Positions among the dialog's children: the panel is child 0 and the picture is the panel's child
// 3. Reordering them in the scene breaks the lookup in onRewardEarned.
constexpr int kGiftPanel = 0, kGiftImage = 3;

}  // namespace

void MobileRewardVideoAd::fields(platform::FieldVisitor& v) {
    v.field("IdRewardedVideoAndroid", IdRewardedVideoAndroid);
    v.field("IdRewardedVideoIOs", IdRewardedVideoIOs);
    v.field("MaxWatch", MaxWatch);
    v.object("Question", Question);
    v.object("Congretulate", Congretulate);
    v.ref("rewardVideo", rewardVideo);
    v.field("icon", icon);
    v.field("cgd", cgd);
    v.field("idBtn", idBtn);
}

// Returns false for a name it does not know, so the caller can tell that nothing ran. A new named
// handler needs its own branch here.
bool MobileRewardVideoAd::onButton(std::string_view handler, int) {
    if (handler == "ButtonYes")
        ButtonYes();
    else if (handler == "ButtonNo")
        ButtonNo();
    else if (handler == "ButtonConfirmReward")
        ButtonConfirmReward();
    else
        return false;
    return true;
}

platform::AdsSdk* MobileRewardVideoAd::sdk() const { return engine().ads(); }

void MobileRewardVideoAd::awake() {
    // The object is not made persistent, unlike those of the other two ad managers, so onDestroy
    // frees the slot for the next scene's copy.
    if (instance && instance != this) {
        scene().destroy(&gameObject());
        return;
    }
    instance = this;
    if (const platform::AdsSdk* ads = sdk()) {
        // Each id is filled only when the scene left it empty.
        if (IdRewardedVideoAndroid.empty())
            IdRewardedVideoAndroid = ads->settings().unitFor(platform::AdKind::Rewarded);
        if (IdRewardedVideoIOs.empty())
            IdRewardedVideoIOs = ads->settings().units(platform::AdKind::Rewarded).ios;
    }
}

// The allowance is read once the profile exists, which is after every object of the scene woke.
void MobileRewardVideoAd::start() {
    if (instance != this) return;
    // Paid before a new video can be earned, since the prefs hold one gift record and a new gift
    // would replace it.
    receiveSavedGift();
    if (numberWatchDay() > 0) RequestRewardedVideo();
}

void MobileRewardVideoAd::onDestroy() {
    if (instance == this) instance = nullptr;
}

int MobileRewardVideoAd::numberWatchDay() const {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // Without a profile the allowance is 0, so start requests no ad and ButtonGift reports the day
    // as used up.
    return prefs ? getNumberWatchDay(*prefs, engine().clock().now(), MaxWatch) : 0;
}

void MobileRewardVideoAd::setNumberWatchDay(int value) {
    // The game:: prefix is needed: inside the class the plain name finds the one-argument member,
    // which hides the free function.
    if (PlayerPrefsController* prefs = PlayerPrefsController::instance)
        game::setNumberWatchDay(*prefs, value);
}

// Loads a rewarded ad and hooks its events. The previous ad stays in rewardBasedVideoAd until a
// new load succeeds.
void MobileRewardVideoAd::RequestRewardedVideo() {
    platform::AdsSdk* ads = sdk();
    if (!ads) return;
    // Every callback may come after this component is gone: each holds it weakly.
    const platform::Ref<MobileRewardVideoAd> self(this);
    const auto log = [self](const std::string& line) {
        if (MobileRewardVideoAd* me = self.get()) me->engine().log(line);
    };
    ads->load(platform::AdKind::Rewarded, IdRewardedVideoAndroid,
              [self, log](const platform::AdsSdk::LoadResult& r) {
                  MobileRewardVideoAd* me = self.get();
                  if (!me) return;
                  if (!r.ok()) {
                      log("Rewarded ad failed to load an ad with error : " + r.error.toString());
                      // The allowance is read again when the delay ends, because it may have run
                      // out in the meantime.
                      me->invokeLater(me->retry_.nextDelay(), [self] {
                          if (MobileRewardVideoAd* m = self.get(); m && m->numberWatchDay() > 0)
                              m->RequestRewardedVideo();
                      });
                      return;
                  }
                  me->retry_.reset();
                  log("Rewarded ad loaded with response : " + r.ad->responseInfo());
                  me->rewardBasedVideoAd = r.ad;
                  platform::AdEvents& e = r.ad->events;
                  e.impressionRecorded = [log] { log("Rewarded ad recorded an impression."); };
                  e.clicked = [log] { log("Rewarded ad was clicked."); };
                  e.fullScreenContentOpened = [log] { log("Rewarded ad full screen content opened."); };
                  e.fullScreenContentClosed = [self, log] {
                      log("Rewarded ad full screen content closed.");
                      if (MobileRewardVideoAd* m = self.get(); m && m->numberWatchDay() >= 0)
                          m->RequestRewardedVideo();
                  };
                  e.fullScreenContentFailed = [self, log](const platform::AdError& error) {
                      log("Rewarded ad failed to open full screen content with error : " + error.toString());
                      if (MobileRewardVideoAd* m = self.get()) m->RequestRewardedVideo();
                  };
              });
}

void MobileRewardVideoAd::setDialogConguration(int idbtn, const std::string& iconOfGift, int exp, int gem,
                                               int coint, int diamod) {
    idBtn = idbtn;
    icon = iconOfGift;
    const int amounts[] = {exp, gem, coint, diamod};
    // The button's index selects the amount: idbtn 2 with exp 5, gem 1, coint 300 and diamod 2
    // gives 300. An index outside 0 to 3 gives 0, which counts as no gift when read back. The
    // order of the array must match the kinds in receiveSavedGift.
    cgd = idbtn >= 0 && idbtn < 4 ? amounts[idbtn] : 0;
    engine().log("setDialogConguration: " + std::to_string(exp) + "-" + std::to_string(gem) + "-" +
                 std::to_string(coint) + "-" + std::to_string(diamod));
}

void MobileRewardVideoAd::showFloating(const std::string& vi, const std::string& en) const {
    if (GameManagerControll* gm = GameManagerControll::instance)
        gm->showObjText(Until::centerCamera(), Until::localized(vi, en), true);
}

void MobileRewardVideoAd::ButtonGift(int) {
    // Tested before the ad, so a used-up day is reported as such even when an ad is ready.
    if (numberWatchDay() <= 0) {
        showFloating("Bạn đã xem hết lượng trong ngày", "You have finished viewing the day");
    } else if (rewardBasedVideoAd && rewardBasedVideoAd->canShow()) {
        if (platform::GameObject* q = Question.get()) q->setActive(true);
    } else {
        showFloating("Mời bạn thử lại lần khác, chúc bạn may mắn!", "Please try again later, good luck!");
    }
}

void MobileRewardVideoAd::ButtonYes() {
    if (platform::GameObject* q = Question.get()) q->setActive(false);
    ShowReward();
}

void MobileRewardVideoAd::ShowReward() {
    if (!rewardBasedVideoAd) return;
    // The gift depends on this callback, not on the ad closing: a video that ends without it uses
    // no allowance and saves nothing.
    rewardBasedVideoAd->show([self = platform::Ref<MobileRewardVideoAd>(this)](const platform::AdReward&) {
        if (MobileRewardVideoAd* me = self.get()) me->onRewardEarned();
    });
}

void MobileRewardVideoAd::onRewardEarned() {
    // The allowance and the gift it paid for are saved in the same frame.
    setNumberWatchDay(numberWatchDay() - 1);
    // Saved, not granted: with idBtn 1 and cgd 5, the record waits until receiveSavedGift adds 5
    // gem. It is written before the dialog is looked up, so a missing dialog delays the gift but
    // does not lose it.
    if (PlayerPrefsController* prefs = PlayerPrefsController::instance) setVideoGift(*prefs, {idBtn, cgd});
    platform::GameObject* dialog = Congretulate.get();
    if (!dialog) return;
    dialog->setActive(true);
    platform::GameObject* image = childAt(childAt(dialog, kGiftPanel), kGiftImage);
    if (auto* picture = image ? image->getComponent<platform::Image>() : nullptr) {
        picture->sprite = icon;
        picture->setNativeSize();
    }
    // The amount's text is the picture's first child. A null image is allowed here, since childAt
    // passes null on.
    if (auto* amount = childAt(image, 0) ? childAt(image, 0)->getComponent<platform::Text>() : nullptr)
        amount->text = std::to_string(cgd);
}

void MobileRewardVideoAd::ButtonNo() {
    if (platform::GameObject* q = Question.get()) q->setActive(false);
}

bool MobileRewardVideoAd::rewardPending() const {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // An amount of 0 or less means that no gift waits, the same test as in receiveSavedGift.
    return prefs && getVideoGift(*prefs).amount > 0;
}

// Grants the saved gift, if one waits, and clears it in the same frame: it is granted once.
void MobileRewardVideoAd::receiveSavedGift() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    const VideoGift gift = getVideoGift(*prefs);
    if (gift.amount <= 0) return;
    // Cleared before the grant, so a second call finds no amount and returns. The local copy still
    // holds the kind and amount for the switch.
    setVideoGift(*prefs, {});
    switch (gift.kind) {
        case 0:
            prefs->addExp(gift.amount);
            break;
        case 1:
            prefs->addGem(gift.amount);
            break;
        case 2:
            prefs->addCoin(gift.amount);
            break;
        case 3:
            prefs->addDiamod(gift.amount);
            break;
        default:
            engine().log("save: \"VideoGiftKind\" holds " + std::to_string(gift.kind) +
                         ", which is no video gift (0 to 3); the gift is dropped");
            break;
    }
}

void MobileRewardVideoAd::ButtonConfirmReward() {
    // The dialog closes and the panel flag drops even when no gift waits, so the button works as a
    // plain close too.
    if (platform::GameObject* dialog = Congretulate.get()) dialog->setActive(false);
    Until::showPanel = false;
    // Only an earned gift is granted, and only once.
    if (!rewardPending()) return;
    receiveSavedGift();
    if (RewardVideo* panel = rewardVideo.get()) panel->roll();
}

}  // namespace game
