#pragma once
namespace platform {
class Engine;
}

namespace game {

// The ads' components (app-open, interstitial and rewarded managers, the rewards panel's video
// gifts), with their process-wide state back at its starting values.
void registerAds(platform::Engine& engine);

}  // namespace game
