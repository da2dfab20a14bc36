#pragma once
// The app-open ad: loaded when the game starts and shown 3 s later, then shown again whenever
// the game comes back to the foreground while a loaded ad is less than 4 hours old. A new ad is
// loaded after each one closes or fails to show, after a failed load with a growing delay, and in
// place of one that grew too old. One per run of the game, kept across scenes.
#include <memory>
#include <string>

#include "game/ads/AdRetry.h"
#include "platform/ads/AdsSdk.h"
#include "platform/scene/GameObject.h"

namespace game {

class AppOpenAdManager : public platform::Component {
public:
    const char* typeName() const override { return "AppOpenAdManager"; }
    void fields(platform::FieldVisitor& v) override;

    static inline AppOpenAdManager* instance = nullptr;

    // Settings (the ads settings' app-open units and test mode).
    bool isTesst = true;
    std::string idTest, AD_UNIT_ID_Android, AD_UNIT_ID_Ios;
    std::string AD_UNIT_ID = "unexpected_platform";  // the unit of the last load
    std::shared_ptr<platform::Ad> ad;
    long long loadTime = 0;  // device clock seconds when `ad` loaded

    void LoadAd();
    bool IsAdAvailable() const;
    void ShowAppOpenAd();
    void OnAppStateChanged(platform::AppState state);

    static constexpr float kShowDelaySeconds = 3;
    static constexpr long long kAdLifetimeSeconds = 4 * 3600;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    long long nowSeconds() const;
    int subscription_ = 0;
    AdRetry retry_;
};

}  // namespace game
