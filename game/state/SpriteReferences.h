#pragma once
// Every sprite id the content refers to, with where it is referred to, so that the art can be
// checked and messages can point at the entry that wants a picture.
#include <string>
#include <vector>

#include "game/state/ContentDatabase.h"

namespace game {

struct SpriteReference {
    std::string sprite;  // "group/name": the file <art>/group/name.svg
    const char* file;    // content file holding the reference
    std::string entry;
    std::string field;
};

// All references except the level table's icons, which must point at one of these pictures.
std::vector<SpriteReference> listSpriteReferences(const ContentDatabase& db);
// The level table's icons.
std::vector<SpriteReference> listLevelIconReferences(const ContentDatabase& db);

}  // namespace game
