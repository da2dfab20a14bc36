#pragma once
// One loaded ad of an ads SDK: ask whether it can be shown, show it, and hear what happens on
// screen through its events. Every callback arrives on the main thread, from AdsSdk::pump, so a
// handler may load, show or destroy ads freely. A callback can arrive after the code that asked
// is gone: capture a Ref, not a raw pointer.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class AdKind : std::uint8_t { AppOpen, Interstitial, Rewarded };
// "app-open", "interstitial", "rewarded": the names in ads.json and in scripts.
const char* adKindName(AdKind kind);
// The one of three per-kind values (settings, behaviours...) that belongs to `kind`.
template <class T>
T& byAdKind(AdKind kind, T& appOpen, T& interstitial, T& rewarded) {
    switch (kind) {
        case AdKind::AppOpen:
            return appOpen;
        case AdKind::Interstitial:
            return interstitial;
        case AdKind::Rewarded:
            return rewarded;
    }
    return appOpen;
}

struct AdError {
    int code = 0;
    std::string message;
    std::string toString() const;  // "code 3: No fill."
};

// What an impression earned, as the SDK's "paid" event reports it.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

// Set the ones you need; an empty one is skipped.
struct AdEvents {
    std::function<void(const AdValue&)> paid;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
    std::function<void()> fullScreenContentOpened;
    std::function<void()> fullScreenContentClosed;
    std::function<void(const AdError&)> fullScreenContentFailed;
};

class Ad {
public:
    using RewardCallback = std::function<void(const AdReward&)>;

    virtual ~Ad() = default;
    virtual AdKind kind() const = 0;
    virtual const std::string& unitId() const = 0;
    // True while the ad is loaded, not yet shown and not destroyed.
    virtual bool canShow() const = 0;
    // A summary of where the ad came from (for the "loaded with response" log lines).
    virtual std::string responseInfo() const = 0;
    // Frees the ad; it cannot be shown afterwards and sends no more events.
    virtual void destroy() = 0;

    // Shows the ad full screen. A rewarded ad calls `onReward` once the user earned the reward.
    // Showing an ad that cannot be shown reports fullScreenContentFailed.
    void show(RewardCallback onReward = {}) { showAd(std::move(onReward)); }

    AdEvents events;

private:
    virtual void showAd(RewardCallback onReward) = 0;
};

}  // namespace platform
