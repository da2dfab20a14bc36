#pragma once
// The ad unit identifiers and the test mode, read from content/ads.json:
//   { "testMode": true,
//     "app-open":     { "android": "...", "ios": "...", "test": "..." },
//     "interstitial": { ... }, "rewarded": { ... },
//     "offline": { ... }   (how the offline stand-in behaves; see OfflineAds) }
// Every unit id defaults to the ad network's published test unit of its kind.
#include <string>
#include <vector>

#include "platform/ads/Ad.h"

namespace platform {

struct AdUnitIds {
    std::string android, ios, test;
};

struct AdsSettings {
    bool testMode = true;
    AdUnitIds appOpen, interstitial, rewarded;

    // The published test units, with test mode on.
    static AdsSettings defaults();
    const AdUnitIds& units(AdKind kind) const;
    AdUnitIds& units(AdKind kind);
    // The unit to load on this platform: the test unit in test mode, else the Android one.
    const std::string& unitFor(AdKind kind) const;
};

}  // namespace platform
