#pragma once
// The rules every growing or producing object shares: how the remaining time reads, what
// finishing now costs in diamonds, and how much one growth pill takes off.
#include <cstdint>
#include <string>

namespace game {

// "1h5m3s", "5m3s" or "3s": hours and minutes only when they are not 0.
std::string countdownText(std::int64_t seconds);

// The diamonds to finish now, from the full duration, the remaining seconds and the full price:
// the full price while more than 70 % remains, then 0.7, 0.5 and 0.3 of it; at least 1.
int finishPrice(float duration, float remaining, float basePrice);

struct GrowthPillCut {
    int remaining = 0;  // seconds left after the pill, never below 0
    int logValue = 0;   // what the "speedTime = " log line shows
};
// Half of the remaining time (`share` of it), at least `minimumSeconds`.
GrowthPillCut growthPillCut(int remaining, float share, int minimumSeconds);
// The same with the shared tuning, writing the "speedTime = " log line; returns the new remaining.
int useGrowthPill(int remaining);

}  // namespace game
