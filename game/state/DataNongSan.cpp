/*
 * Checks an item id before indexing the catalog, and finds an id from a key by linear search.
 */
#include "game/state/DataNongSan.h"

#include <cassert>

namespace game {

const NongSan& DataNongSan::at(int id) const {
    static const NongSan empty;
    // Builds without asserts fall through to the shared empty record.
    assert(has(id) && "item id outside the catalog");
    return has(id) ? data[static_cast<size_t>(id)] : empty;
}

int DataNongSan::idOf(const std::string& key) const {
    for (size_t i = 0; i < data.size(); ++i) {
        if (data[i].key == key) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace game
