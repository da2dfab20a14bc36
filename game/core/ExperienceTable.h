#pragma once
// The experience a player needs to go from each level to the next.
#include <vector>

namespace game {

// Entries 0 to maxLevel: 0, 20, 30; then each the sum of the two before it up to entry 9; up to
// entry 20 the one before plus the one seven places before; after that the one before plus
// 50 x `storedLevel`, the level read when the play scene starts.
std::vector<int> buildTargetExp(int maxLevel, int storedLevel);

}  // namespace game
