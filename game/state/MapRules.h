#pragma once
// Rules of the farm map: plot groups and their prices, the starting plots and houses, locked areas
// and their rubbish, and the balloon path.
#include "game/state/ContentDatabase.h"
#include "game/state/ContentMessages.h"

namespace game {

void checkPlots(const ContentDatabase& db, ContentMessages& out);
void checkHouses(const ContentDatabase& db, ContentMessages& out);
void checkLockedAreas(const ContentDatabase& db, ContentMessages& out);
void checkBalloon(const ContentDatabase& db, ContentMessages& out);

// The price of the next locked plot of a group with `bought` plots bought so far.
int lockedPlotCoin(int bought);
int lockedPlotGem(int bought);

// The tool kind that clears a rubbish object by its name: 0 shovel, 1 dynamite, 2 saw, 3 secateurs.
int rubbishToolKind(const std::string& name);

}  // namespace game
