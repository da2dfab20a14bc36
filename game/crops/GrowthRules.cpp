#include "game/crops/GrowthRules.h"

namespace game {

namespace {

// A damaged save may hold any start time; keep the seconds left in int range.
int clampedSeconds(long long left) {
    constexpr long long kFloor = -1000000000LL;
    return left < kFloor ? static_cast<int>(kFloor) : static_cast<int>(left);
}

}  // namespace

int growthRemaining(int timeCay, int start, int now) {
    const long long elapsed = static_cast<long long>(now) - start;
    if (elapsed < 0) return 0;
    return clampedSeconds(timeCay - elapsed);
}

int witherRemaining(int timept, int startHeo, int now) {
    const long long elapsed = static_cast<long long>(now) - startHeo;
    if (elapsed < 0) return 0;
    return clampedSeconds(timept / 2 - elapsed);
}

int wateredStart(int now, int timept) { return now - timept / 3; }

int growingStage(bool tree, bool grown, int timeCay, int timeClock) {
    const int t = timeCay, r = timeClock;
    if (!tree) {
        if (r >= t - t / 3) return 1;
        if (r >= t - 2 * (t / 3)) return 2;
        return 3;
    }
    if (grown) return r >= t - t / 2 ? 4 : 5;
    const int c = t / 5;
    for (int stage = 1; stage <= 4; ++stage)
        if (r >= t - stage * c) return stage;
    return 5;
}

int ripeStage(bool tree) { return tree ? 6 : 4; }

int coinPriceOfPlot(int bought) { return bought <= 0 ? 20 : 20 * bought + 20; }

int gemPriceOfPlot(int bought) { return bought + 1; }

}  // namespace game
