#pragma once
// What the level-up sequence needs from the interstitial ad manager: show an ad, load the next
// one. The manager sets `instance` to itself while it exists; no manager means no ads.
namespace game {

class InterstitialLink {
public:
    virtual ~InterstitialLink() = default;
    virtual void ShowFullNormal() = 0;
    virtual void RequestInterstitial() = 0;

    static inline InterstitialLink* instance = nullptr;
};

}  // namespace game
