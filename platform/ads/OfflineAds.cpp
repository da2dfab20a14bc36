/*
 * Simulates an ads SDK with a queue of timed callbacks. A load or show settles its outcome at once
 * from the OfflineAdsDef and schedules the callbacks; pump advances the clock and runs those that
 * are due, so no callback runs inside the call that asked for it. Queue, clock, counters and
 * definition live in Shared, which the SDK owns and its ads reference weakly.
 */
#include "platform/ads/OfflineAds.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

OfflineAdBehaviour& OfflineAdsDef::behaviour(AdKind kind) {
    return const_cast<OfflineAdBehaviour&>(std::as_const(*this).behaviour(kind));
}

const OfflineAdBehaviour& OfflineAdsDef::behaviour(AdKind kind) const {
    return byAdKind(kind, appOpen, interstitial, rewarded);
}

namespace {

// Rounds to the nearest microsecond, so 0.5 gives 500000; zero or less means due at the next pump.
std::int64_t micros(float seconds) {
    return seconds > 0 ? static_cast<std::int64_t>(seconds * 1e6 + 0.5) : 0;
}

}  // namespace

struct OfflineAds::Shared {
    struct Pending {
        std::int64_t due;
        // Breaks ties, so entries due at the same time run in the order they were scheduled.
        std::uint64_t order;
        std::function<void()> fn;
    };
    struct KindStats {
        int loads = 0;
        int shows = 0;
        std::string lastUnit;
    };

    OfflineAdsDef def;
    std::vector<Pending> pending;
    std::uint64_t nextOrder = 1;
    std::int64_t now = 0;
    std::array<KindStats, 3> stats;

    // Delays count from the last pump's time: with `now` at 2000000, 0.5 seconds gives a due time
    // of 2500000.
    void schedule(float seconds, std::function<void()> fn) {
        pending.push_back({now + micros(seconds), nextOrder++, std::move(fn)});
    }
    // The enum value is the index, so `stats` needs a slot for each AdKind.
    KindStats& statsOf(AdKind kind) { return stats[static_cast<std::size_t>(kind)]; }
};

class OfflineAds::OfflineAd final : public Ad, public std::enable_shared_from_this<OfflineAd> {
public:
    OfflineAd(AdKind kind, std::string unitId, std::weak_ptr<Shared> shared)
        : kind_(kind), unitId_(std::move(unitId)), shared_(std::move(shared)) {}

    AdKind kind() const override { return kind_; }
    const std::string& unitId() const override { return unitId_; }
    bool canShow() const override { return !shown_ && !destroyed_; }
    std::string responseInfo() const override {
        return std::string("offline ") + adKindName(kind_) + " ad from " + unitId_;
    }
    void destroy() override { destroyed_ = true; }

private:
    void showAd(RewardCallback onReward) override {
        auto shared = shared_.lock();
        if (!shared) return;
        // Counted before the checks, so a refused show adds to showCount too.
        ++shared->statsOf(kind_).shows;
        // The queued callbacks keep the ad alive until they have run, even if the game drops its
        // last reference.
        auto self = shared_from_this();
        if (!canShow()) {
            const AdError e{destroyed_ ? 4 : 5,
                            destroyed_ ? "The ad was destroyed." : "The ad was already shown."};
            shared->schedule(0, [self, e] { self->emit(self->events.fullScreenContentFailed, e); });
            return;
        }
        // Set before the outcome is known: a show that fails to open also uses up the ad, and a
        // second try gets code 5.
        shown_ = true;
        const OfflineAdBehaviour b = shared->def.behaviour(kind_);
        if (!b.shows) {
            const AdError e{1, "The ad could not be shown."};
            shared->schedule(0, [self, e] { self->emit(self->events.fullScreenContentFailed, e); });
            return;
        }
        const AdValue paid = shared->def.paid;
        shared->schedule(0, [self, paid] {
            self->emit(self->events.fullScreenContentOpened);
            self->emit(self->events.impressionRecorded);
            self->emit(self->events.paid, paid);
        });
        const bool rewarded = kind_ == AdKind::Rewarded && b.rewardEarned;
        const AdReward reward = shared->def.reward;
        // With showSeconds at 0 this is due together with the opening events, and the scheduling
        // order still puts it after them. The reward comes before the closed event.
        shared->schedule(b.showSeconds, [self, rewarded, reward, onReward = std::move(onReward)] {
            if (rewarded && onReward && !self->destroyed_) onReward(reward);
            self->emit(self->events.fullScreenContentClosed);
        });
    }

    template <class Fn, class... Args>
    void emit(const Fn& fn, const Args&... args) {
        // Checked for each event, so a handler that destroys the ad on opening stops the
        // impression and paid events that follow.
        if (fn && !destroyed_) fn(args...);
    }

    AdKind kind_;
    std::string unitId_;
    // Weak because the queue in Shared can hold callbacks that own this ad; a strong pointer would
    // make a cycle.
    std::weak_ptr<Shared> shared_;
    bool shown_ = false;
    bool destroyed_ = false;
};

OfflineAds::OfflineAds(AdsSettings settings, OfflineAdsDef def)
    : settings_(std::move(settings)), shared_(std::make_shared<Shared>()) {
    shared_->def = std::move(def);
}

OfflineAds::~OfflineAds() = default;

OfflineAdsDef& OfflineAds::def() { return shared_->def; }

void OfflineAds::initialize(std::function<void()> onComplete) {
    if (onComplete) initWaiters_.push_back(std::move(onComplete));
    // Callers that arrive while a start is pending share its one queue entry.
    if (initializing_) return;
    initializing_ = true;
    const float delay = initialized_ ? 0.0f : shared_->def.initSeconds;
    shared_->schedule(delay, [this] {
        initialized_ = true;
        initializing_ = false;
        // The list is emptied before the calls, so a callback that calls initialize again joins a
        // new list and not the one being walked.
        for (auto& fn : std::exchange(initWaiters_, {})) fn();
    });
}

void OfflineAds::load(AdKind kind, const std::string& unitId, LoadCallback done) {
    auto& s = shared_->statsOf(kind);
    ++s.loads;
    s.lastUnit = unitId;
    const OfflineAdBehaviour& b = shared_->def.behaviour(kind);
    LoadResult result;
    // An empty unit id fails whatever the configured behaviour says.
    if (unitId.empty())
        result.error = {1, "Invalid request: no ad unit id."};
    else if (!b.loads)
        result.error = {3, "No fill."};
    else
        result.ad = std::make_shared<OfflineAd>(kind, unitId, shared_);
    // Failures wait loadSeconds too.
    shared_->schedule(b.loadSeconds, [result = std::move(result), done = std::move(done)] {
        if (done) done(result);
    });
}

int OfflineAds::subscribeAppState(AppStateListener listener) {
    const int id = nextListener_++;
    listeners_[id] = std::move(listener);
    return id;
}

void OfflineAds::unsubscribeAppState(int id) { listeners_.erase(id); }

void OfflineAds::appStateChanged(AppState state) {
    if (state == appState_) return;
    // appState() changes at once, while listeners hear of it at the next pump. Going to the
    // background and back between two pumps delivers both changes, in order.
    appState_ = state;
    shared_->schedule(0, [this, state] {
        // Ids are copied first because a listener may change the map while it runs; one added
        // during delivery misses this change.
        std::vector<int> ids;
        for (const auto& [id, fn] : listeners_) ids.push_back(id);
        for (int id : ids) {
            auto it = listeners_.find(id);  // an earlier listener may have unsubscribed it
            if (it != listeners_.end() && it->second) it->second(state);
        }
    });
}

void OfflineAds::pump(std::int64_t nowMicros) {
    // The clock does not run backwards: an earlier time leaves it where it was.
    shared_->now = std::max(shared_->now, nowMicros);
    // Only what was queued before this call runs now: a handler that loads again at once waits
    // for the next frame, so a failing load retried in its own callback cannot spin.
    std::vector<Shared::Pending> due, later;
    for (auto& p : shared_->pending) (p.due <= shared_->now ? due : later).push_back(std::move(p));
    // Must happen before the callbacks run, since what they schedule is added to this queue.
    shared_->pending = std::move(later);
    // Entries with (due, order) of (5, 2), (5, 1) and (3, 3) run as (3, 3), (5, 1), (5, 2).
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& p : due) p.fn();
}

int OfflineAds::loadCount(AdKind kind) const { return shared_->statsOf(kind).loads; }
int OfflineAds::showCount(AdKind kind) const { return shared_->statsOf(kind).shows; }
std::string OfflineAds::lastUnitId(AdKind kind) const { return shared_->statsOf(kind).lastUnit; }

}  // namespace platform
