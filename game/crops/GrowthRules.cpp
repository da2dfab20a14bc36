/*
 * Computes times, stages and prices from its arguments alone, keeping no state.
 */
#include "game/crops/GrowthRules.h"

#include "game/core/ElapsedTime.h"

namespace game {

int growthRemaining(int timeCay, int start, int now) {
    return timeLeft(start, now, timeCay, ClockBack::Finish);
}

int witherRemaining(int timept, int startHeo, int now) {
    return timeLeft(startHeo, now, timept / 2, ClockBack::Restart);
}

int wateredStart(int now, int timept) { return now - timept / 3; }

int growingStage(bool tree, bool grown, int timeCay, int timeClock) {
    const int t = timeCay, r = timeClock;
    if (!tree) {
        // With T = 100 a third is 33: stage 1 down to R = 67, stage 2 down to 34, then 3.
        if (r >= t - t / 3) return 1;
        if (r >= t - 2 * (t / 3)) return 2;
        return 3;
    }
    if (grown) return r >= t - t / 2 ? 4 : 5;
    // With T = 103, c is 20: stage 1 down to R = 83, stage 4 down to 23, then 5.
    const int c = t / 5;
    for (int stage = 1; stage <= 4; ++stage)
        if (r >= t - stage * c) return stage;
    return 5;
}

int ripeStage(bool tree) { return tree ? 6 : 4; }

int coinPriceOfPlot(int bought) { return bought <= 0 ? 20 : 20 * bought + 20; }

int gemPriceOfPlot(int bought) { return bought + 1; }

}  // namespace game
