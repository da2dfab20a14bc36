#pragma once
// Rules of the producers and the shop: factories and recipes, pens and animals, pets, the well,
// the shop lists, and what the tutorial needs of them.
#include "game/state/ContentDatabase.h"
#include "game/state/ContentMessages.h"

namespace game {

void checkFactories(const ContentDatabase& db, ContentMessages& out);
void checkPens(const ContentDatabase& db, ContentMessages& out);
void checkPetsAndWell(const ContentDatabase& db, ContentMessages& out);
void checkShop(const ContentDatabase& db, ContentMessages& out);
void checkTutorialPath(const ContentDatabase& db, ContentMessages& out);

// The starter feed a pen gets from the first 10 characters of its object name, or -1.
int starterFeedOf(const std::string& penName);

}  // namespace game
