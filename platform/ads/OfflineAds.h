#pragma once
// An ads SDK that needs no network: loads succeed or fail, shows complete at once or after a
// virtual delay, rewards are earned or not, all as configured, on game time. The game runs with
// it on the desktop and in tests exactly as it would with a real SDK.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdsSdk.h"

namespace platform {

struct OfflineAdBehaviour {
    bool loads = true;         // false: every load fails with "No fill."
    float loadSeconds = 0;     // game time from the load to its callback
    bool shows = true;         // false: showing fails to open
    float showSeconds = 0;     // game time the ad stays on screen before it closes
    bool rewardEarned = true;  // rewarded ads: the user watches to the end
};

struct OfflineAdsDef {
    float initSeconds = 0;
    OfflineAdBehaviour appOpen, interstitial, rewarded;
    AdReward reward{"Reward", 1};
    AdValue paid{0, "USD"};

    OfflineAdBehaviour& behaviour(AdKind kind);
    const OfflineAdBehaviour& behaviour(AdKind kind) const;
};

class OfflineAds final : public AdsSdk {
public:
    OfflineAds(AdsSettings settings, OfflineAdsDef def);
    ~OfflineAds() override;
    OfflineAds(const OfflineAds&) = delete;
    OfflineAds& operator=(const OfflineAds&) = delete;

    void initialize(std::function<void()> onComplete) override;
    bool initialized() const override { return initialized_; }
    void load(AdKind kind, const std::string& unitId, LoadCallback done) override;
    int subscribeAppState(AppStateListener listener) override;
    void unsubscribeAppState(int id) override;
    void appStateChanged(AppState state) override;
    void pump(std::int64_t nowMicros) override;
    const AdsSettings& settings() const override { return settings_; }

    // Changes take effect for the next load or show.
    OfflineAdsDef& def();
    AppState appState() const { return appState_; }
    // What the game asked for, for tests.
    int loadCount(AdKind kind) const;
    int showCount(AdKind kind) const;
    std::string lastUnitId(AdKind kind) const;

private:
    class OfflineAd;
    // What the ads this SDK made share with it: they may outlive it.
    struct Shared;

    AdsSettings settings_;
    std::shared_ptr<Shared> shared_;
    bool initialized_ = false;
    bool initializing_ = false;
    std::vector<std::function<void()>> initWaiters_;
    AppState appState_ = AppState::Foreground;
    std::map<int, AppStateListener> listeners_;
    int nextListener_ = 1;
};

}  // namespace platform
