#pragma once
// The interstitial ad manager: one per run of the game, kept across scene changes. It starts the
// ads SDK and keeps an interstitial loaded (again after each one closes or fails to show, and
// after a failed load with a growing delay); the level-up sequence shows it through Until::showQc.
#include <memory>
#include <string>

#include "game/ads/AdRetry.h"
#include "game/core/InterstitialLink.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Ad;
}

namespace game {

class MobileFullVideo : public platform::Component, public InterstitialLink {
public:
    const char* typeName() const override { return "MobileFullVideo"; }
    void fields(platform::FieldVisitor& v) override { v.field("adUnitId", adUnitId); }

    static inline MobileFullVideo* instance = nullptr;
    static inline std::shared_ptr<platform::Ad> interstitial;  // the loaded interstitial, or none

    std::string adUnitId;  // the ads settings' interstitial unit when the scene sets none

    void ShowFullNormal() override;
    void RequestInterstitial() override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    AdRetry retry_;
};

}  // namespace game
