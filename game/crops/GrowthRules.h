#pragma once
// The arithmetic of a plot: seconds left from a saved start, the stage picture for the seconds
// left, the wither countdown and the watered start of a fruit tree, and the price of the next
// locked plot. All times are game clock values or seconds; integer division drops the remainder.
namespace game {

// Seconds of growth left: the full time minus what has passed since `start`. A start in the
// future (the clock turned back, or the new year) counts as ripe at once: 0.
int growthRemaining(int timeCay, int start, int now);

// Seconds until a harvested tree withers: half its growth time minus what has passed since the
// harvest. A harvest in the future (the clock fell back) never withers the tree: its wait starts
// again, the whole half left.
int witherRemaining(int timept, int startHeo, int now);

// The saved start that leaves two thirds of the growth to go: a third counts as done.
int wateredStart(int now, int timept);

// The stage picture (1 to 7, the crop's gd1..gd7) of a plot that still grows: `timeCay` T and
// `timeClock` R > 0. Annual crops go through thirds (1-3); a tree's first growth through fifths
// (1-5); a tree that has fruited before shows 4 in the first half of its regrowth, then 5.
int growingStage(bool tree, bool grown, int timeCay, int timeClock);
// The stage of a ripe plot: 6 for a tree, 4 for an annual crop.
int ripeStage(bool tree);
constexpr int kWaitingStage = 4;   // a harvested tree waiting for water
constexpr int kWitheredStage = 7;  // a withered tree

// Price of the next plot of a group after `bought` plots of it.
int coinPriceOfPlot(int bought);  // 20, then 20·n + 20
int gemPriceOfPlot(int bought);   // n + 1

}  // namespace game
