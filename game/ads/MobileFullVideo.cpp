/*
 * Keeps an interstitial at hand by chaining the end of each one to the next request. start asks
 * for the first only once the SDK's initialization has called back. The load callback stores the
 * ad in a static pointer and hooks its events, whose close and failure handlers request again.
 * InterstitialLink::instance, set in awake, lets callers show the ad without knowing this class.
 */
#include "game/ads/MobileFullVideo.h"

#include "platform/ads/AdsSdk.h"
#include "platform/scene/Engine.h"

namespace game {

void MobileFullVideo::awake() {
    // A duplicate leaves before it touches either static pointer, so the first manager stays the
    // published one.
    if (instance && instance != this) {
        scene().destroy(&gameObject());
        return;
    }
    instance = this;
    InterstitialLink::instance = this;
    engine().makePersistent(&gameObject());
    // Only an empty id is filled, so a unit set in the scene wins.
    if (const platform::AdsSdk* ads = engine().ads(); ads && adUnitId.empty())
        adUnitId = ads->settings().unitFor(platform::AdKind::Interstitial);
}

void MobileFullVideo::start() {
    if (instance != this) return;
    platform::AdsSdk* ads = engine().ads();
    if (!ads) return;
    ads->initialize([self = platform::Ref<MobileFullVideo>(this)] {
        if (MobileFullVideo* me = self.get()) me->RequestInterstitial();
    });
}

void MobileFullVideo::onDestroy() {
    if (instance != this) return;
    instance = nullptr;
    // Cleared only while it still points here, so another object's link is left alone.
    if (InterstitialLink::instance == this) InterstitialLink::instance = nullptr;
}

void MobileFullVideo::RequestInterstitial() {
    // The old ad goes before the new one is asked for, so until a load succeeds ShowFullNormal has
    // nothing to show.
    if (interstitial) {
        interstitial->destroy();
        interstitial.reset();
    }
    platform::AdsSdk* ads = engine().ads();
    if (!ads) return;
    // Every callback may come after this component is gone: each holds it weakly.
    const platform::Ref<MobileFullVideo> self(this);
    const auto log = [self](const std::string& line) {
        if (MobileFullVideo* me = self.get()) me->engine().log(line);
    };
    const auto again = [self] {
        if (MobileFullVideo* me = self.get()) me->RequestInterstitial();
    };
    ads->load(
        platform::AdKind::Interstitial, adUnitId, [self, log, again](const platform::AdsSdk::LoadResult& r) {
            // Tested at each use instead of once: without a manager there is no retry, but a
            // loaded ad still goes into the static pointer.
            MobileFullVideo* me = self.get();
            if (!r.ok()) {
                log("interstitial ad failed to load an ad with error : " + r.error.toString());
                if (me) me->invokeLater(me->retry_.nextDelay(), again);
                return;
            }
            if (me) me->retry_.reset();
            log("Interstitial ad loaded with response : " + r.ad->responseInfo());
            interstitial = r.ad;
            platform::AdEvents& e = r.ad->events;
            e.paid = [log](const platform::AdValue& v) {
                log("Interstitial ad paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + ".");
            };
            e.impressionRecorded = [log] { log("Interstitial ad recorded an impression."); };
            e.clicked = [log] { log("Interstitial ad was clicked."); };
            e.fullScreenContentOpened = [log] { log("Interstitial ad full screen content opened."); };
            e.fullScreenContentClosed = [log, again] {
                log("Interstitial ad full screen content closed.");
                again();
            };
            e.fullScreenContentFailed = [log, again](const platform::AdError& error) {
                log("Interstitial ad failed to open full screen content with error : " + error.toString());
                again();
            };
        });
}

void MobileFullVideo::ShowFullNormal() {
    try {
        if (interstitial && interstitial->canShow()) interstitial->show();
    } catch (...) {
        // An ad that fails to show costs the player nothing: the game goes on without it.
    }
}

}  // namespace game
