#pragma once
// From which level each item can be produced: crops by their seed and plot group, animal products
// by their pen and feed, factory goods by their factory, recipe and ingredients. Orders must not
// ask for an item before that level.
#include <climits>
#include <vector>

#include "game/state/ContentDatabase.h"
#include "game/state/ContentMessages.h"

namespace game {

inline constexpr int kNeverProduced = INT_MAX;

// Indexed by item id; kNeverProduced for an item nothing makes.
std::vector<int> firstProductionLevels(const ContentDatabase& db);

void checkOrderReachability(const ContentDatabase& db, ContentMessages& out);

}  // namespace game
