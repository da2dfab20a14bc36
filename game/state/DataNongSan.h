#pragma once
// The item catalog, indexed by item id.
#include <vector>

#include "game/state/NongSan.h"

namespace game {

struct DataNongSan {
    std::vector<NongSan> data;

    bool has(int id) const { return id >= 0 && id < static_cast<int>(data.size()); }
    // The record of an item id; an unknown id is a programmer error and gets an empty record.
    const NongSan& at(int id) const;
    // The item id of a key, or -1.
    int idOf(const std::string& key) const;
};

}  // namespace game
