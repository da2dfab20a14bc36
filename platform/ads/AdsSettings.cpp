/*
 * Supplies the built-in ad units and picks the one to load, first by kind and then by test mode.
 */
#include "platform/ads/AdsSettings.h"

#include <utility>

namespace platform {

AdsSettings AdsSettings::defaults() {
    // The ad network's published test units: they always fill and never pay.
    AdsSettings s;
    // The order is android, ios, test. The test id repeats the Android one, so with these defaults
    // unitFor gives the same id in either mode.
    s.appOpen = {"ca-app-pub-3940256099942544/9257395921", "ca-app-pub-3940256099942544/5575463023",
                 "ca-app-pub-3940256099942544/9257395921"};
    s.interstitial = {"ca-app-pub-3940256099942544/1033173712", "ca-app-pub-3940256099942544/4411468910",
                      "ca-app-pub-3940256099942544/1033173712"};
    s.rewarded = {"ca-app-pub-3940256099942544/5224354917", "ca-app-pub-3940256099942544/1712485313",
                  "ca-app-pub-3940256099942544/5224354917"};
    return s;
}

const AdUnitIds& AdsSettings::units(AdKind kind) const {
    return byAdKind(kind, appOpen, interstitial, rewarded);
}

AdUnitIds& AdsSettings::units(AdKind kind) {
    return const_cast<AdUnitIds&>(std::as_const(*this).units(kind));
}

const std::string& AdsSettings::unitFor(AdKind kind) const {
    const AdUnitIds& u = units(kind);
    // The reference points into these settings, so copy the id if it must outlive them.
    return testMode ? u.test : u.android;
}

}  // namespace platform
