/*
 * Holds the warehouse's listing arithmetic: the ids of a tab, the right-hand column marks, the
 * content height and the empty-tab text.
 */
#include "game/trade/KhoRules.h"

#include "game/state/CatalogRules.h"

namespace game {

ItemRange tabItems(int tab, int catalogSize) {
    switch (static_cast<KhoTab>(tab)) {
        case KhoTab::All:
            return {0, catalogSize - 1};
        case KhoTab::Materials:
            return {0, kLastCrop};
        case KhoTab::Products:
            return {kFirstProduct, kLastProduct};
    }
    return {};
}

// Call once per tile, in order. With five columns and countOld at 3, tiles 3 and 4 return true,
// then countOld becomes 8 for the next row.
bool KhoColumns::next() {
    bool left = false;
    if (coutItem == countOld) {
        left = true;
    } else if (coutItem == countOld + 1) {
        left = true;
        countOld += kKhoColumns;
    }
    ++coutItem;
    return left;
}

int extraRows(int tiles) {
    const int beyond = tiles - kKhoColumns * kKhoFirstRows;
    // Rounds up: with five columns, 1 to 5 tiles beyond the first rows add one row and 6 add two.
    return beyond <= 0 ? 0 : (beyond + kKhoColumns - 1) / kKhoColumns;
}

float contentHeight(int tiles) {
    return kKhoContentHeight + kKhoRowHeight * static_cast<float>(extraRows(tiles));
}

std::string emptyTabText(int tab, bool vietnamese) {
    if (vietnamese) return "Không có sản phẩm";
    return tab == static_cast<int>(KhoTab::Materials) ? "No material" : "No product";
}

}  // namespace game
