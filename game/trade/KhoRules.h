#pragma once
// The warehouse listing's arithmetic: which ids a tab walks, which tiles sit in the two right-hand
// columns of the five-column grid, how tall the scrolled content is, and the empty-tab message.
#include <string>

namespace game {

enum class KhoTab { All = 0, Materials = 1, Products = 2 };

struct ItemRange {
    int first = 0;
    int last = -1;  // inclusive; below `first` for no ids
};

// Tab 0 walks the whole catalog; tab 1 ids 0 to 17; tab 2 ids 18 to 76, whatever the catalog holds.
ItemRange tabItems(int tab, int catalogSize);

// The tile counter of a listing. `next` answers for the tile at `coutItem` whether it is in the
// fourth or fifth column, then counts it: with rows of five that is tiles 3, 4, 8, 9, 13, 14...
struct KhoColumns {
    int coutItem = 0;
    int countOld = 3;
    bool next();
};

inline constexpr int kKhoColumns = 5;
inline constexpr int kKhoFirstRows = 3;  // rows the content shows before it grows
inline constexpr float kKhoContentWidth = 455;
inline constexpr float kKhoContentHeight = 335;
inline constexpr float kKhoRowHeight = 107;

// Rows of five beyond the first fifteen tiles, rounded up.
int extraRows(int tiles);
float contentHeight(int tiles);

// What an empty tab says.
std::string emptyTabText(int tab, bool vietnamese);

}  // namespace game
