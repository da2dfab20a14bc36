/*
 * Draws the gift amounts and passes the chosen one on to the video ad. Enabling the component
 * rolls all four amounts, keeps them in its fields and writes them on the buttons. A later click
 * hands those same fields to `MobileRewardVideoAd`, so what is offered is what the button showed.
 */
#include "game/ads/RewardVideo.h"

#include "game/ads/MobileRewardVideoAd.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Engine.h"

namespace game {

void RewardVideo::fields(platform::FieldVisitor& v) {
    v.refs("btnReward", btnReward);
    v.ref("mobileRewardVideoAd", mobileRewardVideoAd);
    v.field("iconReward", iconReward);
    v.field("exp", exp);
    v.field("gem", gem);
    v.field("coint", coint);
    v.field("diamod", diamod);
}

bool RewardVideo::onButton(std::string_view handler, int argument) {
    if (handler != "btnViewVideoClick") return false;
    btnViewVideoClick(argument);
    return true;
}

void RewardVideo::onEnable() { roll(); }

void RewardVideo::roll() {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // Without saved player state the draw falls back to level 1.
    const VideoReward r = VideoReward::draw(engine().random(), prefs ? prefs->getLevel() : 1);
    exp = r.exp;
    gem = r.gem;
    coint = r.coint;
    diamod = r.diamod;
    // The position in `btnReward` is the gift id, so the list must keep the order of `amount`; a
    // fifth button would show "+ 0".
    for (std::size_t i = 0; i < btnReward.size(); ++i)
        if (platform::Text* t = btnReward[i].get())
            t->text = "+ " + std::to_string(r.amount(static_cast<int>(i)));
}

void RewardVideo::btnViewVideoClick(int id) {
    MobileRewardVideoAd* ads =
        mobileRewardVideoAd ? mobileRewardVideoAd.get() : MobileRewardVideoAd::instance;
    // Ids outside 0 to 3 name no gift and are dropped before anything is prepared.
    if (!ads || id < 0 || id > 3) return;
    const std::string icon =
        id < static_cast<int>(iconReward.size()) ? iconReward[static_cast<std::size_t>(id)] : "";
    // The gift is set before `ButtonGift` runs for it.
    ads->setDialogConguration(id, icon, exp, gem, coint, diamod);
    ads->ButtonGift(id);
}

}  // namespace game
