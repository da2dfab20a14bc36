/*
 * Runs a single app-open ad through a cycle of load, show and load again. A successful load stores
 * the ad with its time and hooks its events, and closing or failing to show leads back to LoadAd.
 * The ad is shown by a one-time timer set in start and by each change to the foreground. awake has
 * to run first, since it settles which instance stays and fills in the unit ids that LoadAd reads.
 */
#include "game/ads/AppOpenAdManager.h"

#include "platform/scene/Engine.h"

namespace game {

void AppOpenAdManager::fields(platform::FieldVisitor& v) {
    v.field("isTesst", isTesst);
    v.field("idTest", idTest);
    v.field("AD_UNIT_ID_Android", AD_UNIT_ID_Android);
    v.field("AD_UNIT_ID_Ios", AD_UNIT_ID_Ios);
    v.field("AD_UNIT_ID", AD_UNIT_ID);
}

void AppOpenAdManager::awake() {
    // A second copy destroys its own object and leaves the first in place. Its start and onDestroy
    // then return early, because instance is not that copy.
    if (instance && instance != this) {
        scene().destroy(&gameObject());
        return;
    }
    instance = this;
    engine().makePersistent(&gameObject());
    platform::AdsSdk* ads = engine().ads();
    if (!ads) return;
    // The SDK's settings replace whatever these members held, values from the scene included.
    const platform::AdsSettings& s = ads->settings();
    const platform::AdUnitIds& units = s.units(platform::AdKind::AppOpen);
    isTesst = s.testMode;
    idTest = units.test;
    AD_UNIT_ID_Android = units.android;
    AD_UNIT_ID_Ios = units.ios;
    subscription_ =
        ads->subscribeAppState([self = platform::Ref<AppOpenAdManager>(this)](platform::AppState state) {
            if (AppOpenAdManager* me = self.get()) me->OnAppStateChanged(state);
        });
}

void AppOpenAdManager::start() {
    if (instance != this) return;
    LoadAd();
    // Fires once. If no ad is ready by then, ShowAppOpenAd only logs, and the next chance is a
    // return to the foreground.
    invokeLater(kShowDelaySeconds, [this] { ShowAppOpenAd(); });
}

void AppOpenAdManager::onDestroy() {
    if (instance != this) return;
    instance = nullptr;
    // A subscription_ of 0 means that awake found no SDK to subscribe to.
    if (platform::AdsSdk* ads = engine().ads(); ads && subscription_) ads->unsubscribeAppState(subscription_);
}

long long AppOpenAdManager::nowSeconds() const { return engine().clock().now().toEpochSeconds(); }

void AppOpenAdManager::LoadAd() {
    platform::AdsSdk* ads = engine().ads();
    if (!ads) return;
    AD_UNIT_ID = isTesst ? idTest : AD_UNIT_ID_Android;
    // Every callback may come after this component is gone: each holds it weakly.
    const platform::Ref<AppOpenAdManager> self(this);
    const auto log = [self](const std::string& line) {
        if (AppOpenAdManager* me = self.get()) me->engine().log(line);
    };
    const auto reload = [self] {
        if (AppOpenAdManager* me = self.get()) me->LoadAd();
    };
    ads->load(platform::AdKind::AppOpen, AD_UNIT_ID,
              [self, log, reload](const platform::AdsSdk::LoadResult& r) {
                  AppOpenAdManager* me = self.get();
                  if (!me) return;
                  if (!r.ok()) {
                      log("App open ad failed to load an ad with error : " + r.error.toString());
                      // Repeated failures wait 10, 20, 40, 80, 160 and then 320 s each time, until
                      // a load succeeds.
                      me->invokeLater(me->retry_.nextDelay(), reload);
                      return;
                  }
                  me->retry_.reset();
                  me->ad = r.ad;
                  me->loadTime = me->nowSeconds();
                  platform::AdEvents& e = r.ad->events;
                  e.paid = [log](const platform::AdValue& v) {
                      log("App open ad paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + ".");
                  };
                  e.impressionRecorded = [log] { log("App open ad recorded an impression."); };
                  e.clicked = [log] { log("App open ad was clicked."); };
                  e.fullScreenContentOpened = [log] { log("App open ad full screen content opened."); };
                  e.fullScreenContentClosed = [log, reload] {
                      log("App open ad full screen content closed.");
                      reload();
                  };
                  e.fullScreenContentFailed = [log, reload](const platform::AdError& error) {
                      log("App open ad failed to open full screen content with error : " + error.toString());
                      reload();
                  };
              });
}

bool AppOpenAdManager::IsAdAvailable() const {
    // The limit is 14400 s: an ad loaded 14399 s ago still counts, one loaded 14400 s ago does
    // not.
    return ad != nullptr && nowSeconds() - loadTime < kAdLifetimeSeconds;
}

void AppOpenAdManager::OnAppStateChanged(platform::AppState state) {
    engine().log(std::string("App State changed to : ") + platform::appStateName(state));
    if (state != platform::AppState::Foreground) return;
    if (IsAdAvailable()) {
        ShowAppOpenAd();
    } else if (ad) {
        // Too old to show: a fresh one is loaded for the next return.
        ad.reset();
        LoadAd();
    }
}

void AppOpenAdManager::ShowAppOpenAd() {
    // Age is not tested here: OnAppStateChanged does that before calling, and the timer from start
    // comes only 3 s in.
    if (!ad || !ad->canShow()) {
        engine().log("App open ad is not ready yet.");
        return;
    }
    engine().log("Showing app open ad.");
    ad->show();
}

}  // namespace game
