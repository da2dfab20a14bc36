#include <gtest/gtest.h>

#include "platform/ads/AdsConfig.h"
#include "platform/ads/OfflineAds.h"

using namespace platform;

namespace {

// The clock counts in microseconds.
constexpr std::int64_t kSecond = 1000000;

// Shared set-up: change def first, then call make(), which builds the ads from it. Listeners
// append to seen, so one list shows the order across different kinds of event.
struct OfflineAdsTest : ::testing::Test {
    OfflineAdsDef def;
    std::unique_ptr<OfflineAds> ads;
    std::int64_t now = 0;
    std::vector<std::string> seen;

    void make() { ads = std::make_unique<OfflineAds>(AdsSettings::defaults(), def); }
    // pump takes the absolute time, not the step, so the total is kept here. advance(0) delivers
    // what is already due without moving the clock.
    void advance(double seconds) {
        now += static_cast<std::int64_t>(seconds * kSecond);
        ads->pump(now);
    }
    // Meant for loads without a delay: the callback writes to a local variable, so it has to run
    // within this one pump. A load that fails returns a null ad.
    std::shared_ptr<Ad> loadNow(AdKind kind) {
        std::shared_ptr<Ad> got;
        ads->load(kind, ads->settings().unitFor(kind), [&](const AdsSdk::LoadResult& r) { got = r.ad; });
        advance(0);
        return got;
    }
    // Rewards are absent here because they arrive through the callback given to show(), which the
    // tests add themselves.
    void listen(Ad& ad) {
        ad.events.fullScreenContentOpened = [this] { seen.push_back("opened"); };
        ad.events.impressionRecorded = [this] { seen.push_back("impression"); };
        ad.events.paid = [this](const AdValue& v) { seen.push_back("paid " + v.currencyCode); };
        ad.events.fullScreenContentClosed = [this] { seen.push_back("closed"); };
        ad.events.fullScreenContentFailed = [this](const AdError& e) {
            seen.push_back("failed " + e.message);
        };
    }
};

TEST_F(OfflineAdsTest, LoadsArriveAfterTheirDelayOrFailWithNoFill) {
    def.rewarded.loadSeconds = 0.5f;
    def.interstitial.loads = false;
    make();
    // A default result is not ok, so a load still under way and a failed one look alike through
    // ok(); the error text below tells them apart.
    AdsSdk::LoadResult rewarded, interstitial;
    ads->load(AdKind::Rewarded, "unit-r", [&](const auto& r) { rewarded = r; });
    ads->load(AdKind::Interstitial, "unit-i", [&](const auto& r) { interstitial = r; });
    advance(0);
    EXPECT_FALSE(rewarded.ok()) << "not yet: the load takes half a second";
    ASSERT_FALSE(interstitial.ok());
    EXPECT_EQ(interstitial.error.toString(), "code 3: No fill.");
    // Reaching exactly half a second is enough; the answer does not need a later pump.
    advance(0.5);
    ASSERT_TRUE(rewarded.ok());
    EXPECT_EQ(rewarded.ad->unitId(), "unit-r");
    EXPECT_TRUE(rewarded.ad->canShow());
    EXPECT_EQ(ads->loadCount(AdKind::Rewarded), 1);
    EXPECT_EQ(ads->lastUnitId(AdKind::Interstitial), "unit-i");
}

TEST_F(OfflineAdsTest, RewardedShowOpensRewardsThenClosesAfterItsTime) {
    def.rewarded.showSeconds = 5;
    make();
    auto ad = loadNow(AdKind::Rewarded);
    ASSERT_TRUE(ad);
    listen(*ad);
    ad->show([this](const AdReward& r) { seen.push_back("reward " + r.type); });
    // The ad is used up as soon as show() is called, before any event has been delivered.
    EXPECT_FALSE(ad->canShow()) << "an ad shows once";
    advance(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "impression", "paid USD"}));
    // At 4.9 of 5 seconds nothing new may arrive. The next 0.1 completes the time, and the reward
    // comes before the close.
    advance(4.9);
    EXPECT_EQ(seen.size(), 3u);
    advance(0.1);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"opened", "impression", "paid USD", "reward Reward", "closed"}));
    EXPECT_EQ(ads->showCount(AdKind::Rewarded), 1);
}

TEST_F(OfflineAdsTest, ShowsThatFailOrGiveNoRewardSaySo) {
    // In the third case both shows are requested before the pump, yet the refusal of the second is
    // reported after the first has run its full course.
    const struct {
        bool shows, rewardEarned, showTwice;
        std::vector<std::string> expected;
    } cases[] = {
        {false, true, false, {"failed The ad could not be shown."}},
        {true, false, false, {"opened", "impression", "paid USD", "closed"}},
        {true,
         true,
         true,
         {"opened", "impression", "paid USD", "reward Reward", "closed", "failed The ad was already shown."}},
    };
    for (const auto& c : cases) {
        def.rewarded.shows = c.shows;
        def.rewarded.rewardEarned = c.rewardEarned;
        make();
        // The cases share one fixture, so events from the previous case have to go.
        seen.clear();
        auto ad = loadNow(AdKind::Rewarded);
        listen(*ad);
        ad->show([this](const AdReward& r) { seen.push_back("reward " + r.type); });
        if (c.showTwice) ad->show();
        // One pump at an unmoved clock is enough for the whole sequence, because showSeconds keeps
        // its default here.
        advance(0);
        EXPECT_EQ(seen, c.expected) << c.shows << c.rewardEarned << c.showTwice;
    }
}

TEST_F(OfflineAdsTest, DestroyedAdSendsNothingMore) {
    def.interstitial.showSeconds = 1;
    make();
    auto ad = loadNow(AdKind::Interstitial);
    listen(*ad);
    ad->show();
    advance(0);
    // The ad is open at this point, with its close due at one second; destroying it has to cancel
    // that event too.
    ad->destroy();
    advance(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "impression", "paid USD"}));
    EXPECT_FALSE(ad->canShow());
}

// Guards against a load retried from its own failure callback spinning inside one pump.
TEST_F(OfflineAdsTest, CallbackQueuedDuringAPumpWaitsForTheNext) {
    def.appOpen.loads = false;
    make();
    int failures = 0;
    // A std::function rather than auto, so that the lambda can call itself by name. It and the
    // counter are captured by reference and have to outlive the pumps.
    std::function<void()> load = [&] {
        ads->load(AdKind::AppOpen, "u", [&](const AdsSdk::LoadResult&) {
            ++failures;
            load();
        });
    };
    load();
    advance(0);
    // The callback has already asked for another load, which is due at this same time but waits
    // for the next pump. The clock never moves, so the pump is what separates the two failures.
    EXPECT_EQ(failures, 1);
    advance(0);
    EXPECT_EQ(failures, 2);
}

TEST_F(OfflineAdsTest, AppStateReachesSubscribersUntilTheyLeave) {
    make();
    std::vector<std::string> states;
    // State changes are queued like other news, so each one below needs a pump before it shows up
    // in the list.
    const int id = ads->subscribeAppState([&](AppState s) { states.push_back(appStateName(s)); });
    ads->appStateChanged(AppState::Background);
    ads->appStateChanged(AppState::Background);  // no change, no news
    advance(0);
    ads->appStateChanged(AppState::Foreground);
    advance(0);
    ads->unsubscribeAppState(id);
    // A real change from Foreground, so the silence that follows comes from unsubscribing and not
    // from the rule about unchanged states.
    ads->appStateChanged(AppState::Background);
    advance(0);
    EXPECT_EQ(states, (std::vector<std::string>{"Background", "Foreground"}));
}

TEST_F(OfflineAdsTest, InitialisationCompletesOnceForEveryWaiter) {
    def.initSeconds = 1;
    make();
    int done = 0;
    // Both callers wait for the same one-second start; the second neither restarts the wait nor
    // loses its callback.
    ads->initialize([&] { ++done; });
    ads->initialize([&] { ++done; });
    advance(0.5);
    EXPECT_FALSE(ads->initialized());
    advance(0.5);
    EXPECT_TRUE(ads->initialized());
    EXPECT_EQ(done, 2);
    // Asking again after completion still gets an answer, without a second wait.
    ads->initialize([&] { ++done; });
    advance(0);
    EXPECT_EQ(done, 3);
}

TEST(AdsConfigTest, SettingsFileSetsUnitsTestModeAndOfflineBehaviour) {
    std::vector<std::string> errors;
    const AdsConfig c = AdsConfig::parse(R"({"testMode": false,
        "rewarded": {"android": "ca-app-pub-1/2", "ios": "ca-app-pub-1/3"},
        "offline": {"rewarded": {"loads": false, "showSeconds": 4}, "reward": {"amount": 2}}})",
                                         "ads.json", errors);
    // The message is evaluated only when the check fails, and then there is a first error to read.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(c.settings.testMode);
    // With test mode off the configured unit is used, and on this platform it is the "android" one
    // rather than "ios".
    EXPECT_EQ(c.settings.unitFor(AdKind::Rewarded), "ca-app-pub-1/2");
    EXPECT_EQ(c.settings.interstitial.test, AdsSettings::defaults().interstitial.test) << "defaults stay";
    EXPECT_FALSE(c.offline.rewarded.loads);
    EXPECT_EQ(c.offline.rewarded.showSeconds, 4.0f);
    EXPECT_EQ(c.offline.reward.amount, 2.0);
}

TEST(AdsConfigTest, BadEntriesAreNamedAndIgnored) {
    // Each text holds one mistake. Nested settings are named by their dotted path, such as
    // "offline.app-open.loadSeconds", so the user can find the entry.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"testMode": "yes"})", "ads.json: \"testMode\" must be true or false"},
        {R"({"rewarded": {"android": 7}})", "ads.json: \"rewarded.android\" must be a non-empty text"},
        {R"({"banner": {}})", "ads.json: \"banner\" is not a known setting"},
        {R"({"offline": {"app-open": {"loadSeconds": -1}}})",
         "ads.json: \"offline.app-open.loadSeconds\" must be a number of 0 or more"},
        {R"([1, 2])", "ads.json: the ads settings must be a JSON object"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        const AdsConfig config = AdsConfig::parse(c.text, "ads.json", errors);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0], c.message);
        // A rejected entry leaves the default in place; the numeric "android" value is the case
        // that puts this to the test.
        EXPECT_EQ(config.settings.rewarded.android, AdsSettings::defaults().rewarded.android);
    }
    std::vector<std::string> errors;
    AdsConfig::parse("{", "ads.json", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("ads.json:1:2: ", 0), 0u) << errors[0];
}

TEST(AdsConfigTest, ShippedSettingsFileIsSound) {
    std::vector<std::string> errors;
    AdsConfig::load(std::string(FARM_SOURCE_DIR) + "/content/ads.json", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
