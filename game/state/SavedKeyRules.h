#pragma once
// Saved keys are plain concatenations of texts and numbers. This builds every key the content can
// produce (animals on every cell, the well on every cell, buildings, pets, areas and rubbish) and
// reports any two that come out the same.
#include "game/state/ContentDatabase.h"
#include "game/state/ContentMessages.h"

namespace game {

void checkSavedKeys(const ContentDatabase& db, ContentMessages& out);

}  // namespace game
