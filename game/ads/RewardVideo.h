#pragma once
// The rewards panel's video gifts: four buttons (experience, gems, coins, diamonds), each
// showing what one rewarded video would give; the amounts are drawn each time the panel opens.
#include <string>
#include <vector>

#include "game/ads/VideoReward.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"
#include "platform/ui/Text.h"

namespace game {

class MobileRewardVideoAd;

class RewardVideo : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "RewardVideo"; }
    void fields(platform::FieldVisitor& v) override;
    bool onButton(std::string_view handler, int argument) override;

    std::vector<platform::Ref<platform::Text>> btnReward;    // the four amounts
    platform::Ref<MobileRewardVideoAd> mobileRewardVideoAd;  // the singleton when not set
    std::vector<std::string> iconReward;                     // the four pictures
    int exp = 0, gem = 0, coint = 0, diamod = 0;

    void btnViewVideoClick(int id);
    // Draws the four amounts for the player's level and shows them.
    void roll();

protected:
    void onEnable() override;
};

}  // namespace game
