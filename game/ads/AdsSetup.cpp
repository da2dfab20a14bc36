/*
 * Clears the ad managers' static state before adding their component types, so a repeated start
 * finds no leftover instance.
 */
#include "game/ads/AdsSetup.h"

#include "game/ads/AppOpenAdManager.h"
#include "game/ads/MobileFullVideo.h"
#include "game/ads/MobileRewardVideoAd.h"
#include "game/ads/RewardVideo.h"
#include "platform/scene/Engine.h"

namespace game {

void registerAds(platform::Engine& engine) {
    AppOpenAdManager::instance = nullptr;
    MobileFullVideo::instance = nullptr;
    // The loaded ad is static and outlives its manager, so it is dropped here.
    MobileFullVideo::interstitial.reset();
    MobileRewardVideoAd::instance = nullptr;

    platform::ComponentRegistry& c = engine.components();
    c.add<AppOpenAdManager>("AppOpenAdManager");
    c.add<MobileFullVideo>("MobileFullVideo");
    c.add<MobileRewardVideoAd>("MobileRewardVideoAd");
    c.add<RewardVideo>("RewardVideo");
}

}  // namespace game
