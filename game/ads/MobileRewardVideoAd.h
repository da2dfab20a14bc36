#pragma once
// Rewarded videos: a video is loaded ahead while the day's allowance lasts; a reward button asks
// whether to watch (`Question`), the video plays, and once the ads SDK reports the reward earned
// the allowance drops by one and `Congretulate` shows the gift, which the player's confirmation
// grants. The earned gift is saved with the allowance, so one the app died before granting is
// granted at the next start. A failed load is tried again after a growing delay (AdRetry); every
// show failure is logged and the next video is loaded.
#include <memory>
#include <string>

#include "game/ads/AdRetry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace platform {
class Ad;
class AdsSdk;
}  // namespace platform

namespace game {

class RewardVideo;

class MobileRewardVideoAd : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "MobileRewardVideoAd"; }
    void fields(platform::FieldVisitor& v) override;
    bool onButton(std::string_view handler, int argument) override;

    static inline MobileRewardVideoAd* instance = nullptr;

    // Ad units; the ads settings' when the scene sets none (only the Android one is loaded).
    std::string IdRewardedVideoAndroid, IdRewardedVideoIOs;
    std::shared_ptr<platform::Ad> rewardBasedVideoAd;
    int MaxWatch = 10;                                 // videos per day
    platform::Ref<platform::GameObject> Question;      // "watch a video?"
    platform::Ref<platform::GameObject> Congretulate;  // the gift: child 0's child 3 image, its child 0 text
    platform::Ref<RewardVideo> rewardVideo;
    std::string icon;  // the chosen gift's picture
    int cgd = 0;       // the chosen gift's amount
    int idBtn = 0;     // the chosen gift: 0 experience, 1 gems, 2 coins, 3 diamonds

    // Videos still allowed today (a new day starts again at MaxWatch); writing saves it.
    int numberWatchDay() const;
    void setNumberWatchDay(int value);

    void ButtonGift(int id);
    void ButtonYes();
    void ButtonNo();
    void ButtonConfirmReward();
    void setDialogConguration(int idbtn, const std::string& icon, int exp, int gem, int coint, int diamod);
    void ShowReward();
    void RequestRewardedVideo();

    // A gift earned and not yet received.
    bool rewardPending() const;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    platform::AdsSdk* sdk() const;
    void onRewardEarned();
    void receiveSavedGift();
    void showFloating(const std::string& vi, const std::string& en) const;

    AdRetry retry_;
};

}  // namespace game
