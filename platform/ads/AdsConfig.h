#pragma once
// Reads the ads settings file (content/ads.json, format in AdsSettings.h). The "offline" entry
// configures the offline SDK, per kind and for the whole:
//   "offline": { "initSeconds": 0, "reward": {"type": "Reward", "amount": 1},
//                "rewarded": {"loads": true, "loadSeconds": 0.5, "shows": true, "showSeconds": 5,
//                             "rewardEarned": true}, ... }
// Anything missing keeps its default; anything wrong is reported (file and entry) and ignored.
#include <string>
#include <vector>

#include "platform/ads/AdsSettings.h"
#include "platform/ads/OfflineAds.h"

namespace platform {

struct AdsConfig {
    AdsSettings settings = AdsSettings::defaults();
    OfflineAdsDef offline;

    static AdsConfig load(const std::string& file, std::vector<std::string>& errors);
    static AdsConfig parse(const std::string& text, const std::string& file,
                           std::vector<std::string>& errors);
};

}  // namespace platform
