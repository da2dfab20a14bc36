/*
 * Pure arithmetic for countdown texts, finishing prices and pill cuts; only useGrowthPill()
 * touches shared state, taking its tuning from Until and writing a log line.
 */
#include "game/core/CountdownRules.h"

#include "game/core/Until.h"
#include "platform/scene/Engine.h"

namespace game {

// 3903 gives "1h5m3s" and 3605 gives "1h0m5s": once there are hours, the minutes are written even
// when 0.
std::string countdownText(std::int64_t seconds) {
    const std::int64_t h = seconds / 3600;
    const std::int64_t m = (seconds % 3600) / 60;
    const std::int64_t s = seconds % 60;
    if (h > 0) return std::to_string(h) + "h" + std::to_string(m) + "m" + std::to_string(s) + "s";
    if (m > 0) return std::to_string(m) + "m" + std::to_string(s) + "s";
    return std::to_string(s) + "s";
}

// The limits are strict, so exactly half the time left already costs 0.5 of the price. Fractions
// are cut off: a base of 5 at that step gives 2.5 and costs 2.
int finishPrice(float duration, float remaining, float basePrice) {
    float price;
    if (remaining > 0.7f * duration)
        price = basePrice;
    else if (remaining > 0.5f * duration)
        price = 0.7f * basePrice;
    else if (remaining > 0.3f * duration)
        price = 0.5f * basePrice;
    else
        price = 0.3f * basePrice;
    if (price < 1) price = 1;
    return static_cast<int>(price);
}

// With share 0.5 and a minimum of 60, 400 seconds become 200, 100 become 40 because the cut of 50
// is raised to 60, and 30 become 0.
GrowthPillCut growthPillCut(int remaining, float share, int minimumSeconds) {
    int cut = static_cast<int>(share * static_cast<float>(remaining));
    if (cut < minimumSeconds) cut = minimumSeconds;
    const int left = remaining - cut;
    return {left < 0 ? 0 : left, static_cast<int>(share * static_cast<float>(left))};
}

int useGrowthPill(int remaining) {
    const GrowthPillCut c = growthPillCut(remaining, Until::speedtime, Until::timeminspeed);
    if (platform::Engine* engine = Until::engine()) engine->log("speedTime = " + std::to_string(c.logValue));
    return c.remaining;
}

}  // namespace game
