// The warehouse listing's arithmetic: tab ranges, the column rule, the content height, the
// empty-tab text.
#include <gtest/gtest.h>

#include <vector>

#include "game/trade/KhoRules.h"

namespace game {
namespace {

TEST(KhoRules, ContentGrowsByRowsOfFiveBeyondFifteenTiles) {
    struct Case {
        int tiles;
        float height;
    };
    const Case cases[] = {{0, 335},  {1, 335},   {15, 335},  {16, 442},  {20, 442},
                          {21, 549}, {56, 1298}, {60, 1298}, {61, 1405}, {65, 1405}};
    for (const Case& c : cases) EXPECT_EQ(contentHeight(c.tiles), c.height) << c.tiles << " tiles";
}

TEST(KhoRules, TheTwoRightHandColumnsAreMarked) {
    KhoColumns columns;
    std::vector<int> marked;
    for (int i = 0; i < 17; ++i)
        if (columns.next()) marked.push_back(i);
    EXPECT_EQ(marked, (std::vector<int>{3, 4, 8, 9, 13, 14}));
    EXPECT_EQ(columns.coutItem, 17);
}

TEST(KhoRules, TabsWalkFixedRangesAndAllTheCatalog) {
    struct Case {
        int tab, first, last;
    };
    const Case cases[] = {{0, 0, 82}, {1, 0, 17}, {2, 18, 76}};
    for (const Case& c : cases) {
        const ItemRange r = tabItems(c.tab, 83);
        EXPECT_EQ(r.first, c.first) << "tab " << c.tab;
        EXPECT_EQ(r.last, c.last) << "tab " << c.tab;
    }
    // The fixed tabs ignore the catalog's length; the caller skips ids it does not hold.
    EXPECT_EQ(tabItems(2, 10).last, 76);
    EXPECT_LT(tabItems(7, 83).last, tabItems(7, 83).first) << "an unknown tab lists nothing";
}

TEST(KhoRules, EmptyTabTextByTabAndLanguage) {
    EXPECT_EQ(emptyTabText(0, false), "No product");
    EXPECT_EQ(emptyTabText(1, false), "No material");
    EXPECT_EQ(emptyTabText(2, false), "No product");
    for (int tab : {0, 1, 2}) EXPECT_EQ(emptyTabText(tab, true), "Không có sản phẩm");
}

}  // namespace
}  // namespace game
