#pragma once
// When to try loading an ad again after a failed load: 10 s after the first failure, then twice as
// long after each further one, at most about five minutes apart, as the ad networks advise (a
// failing network is not asked again at once, and a run that starts offline still gets its ads).
// A load that succeeds starts the series again.
namespace game {

class AdRetry {
public:
    static constexpr float kFirstSeconds = 10;
    static constexpr float kLongestSeconds = 320;

    // The wait before the next try, after one more failure.
    float nextDelay() {
        const float delay = delay_;
        delay_ = delay_ * 2 < kLongestSeconds ? delay_ * 2 : kLongestSeconds;
        return delay;
    }
    void reset() { delay_ = kFirstSeconds; }

private:
    float delay_ = kFirstSeconds;
};

}  // namespace game
