// The order arithmetic: bounds by level, rewards, readiness and how a line reads.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/state/OrderPrefs.h"
#include "game/trade/OrderRules.h"

namespace game {
namespace {

// Checks the order arithmetic on its own, with small hand-made values and no game started. Prices
// come from a catalog built in the test and stock from a lookup passed in, so the expected numbers
// can be worked out by hand. The random part of the experience is passed in as well, which lets
// both ends of its span be tested exactly.
TEST(OrderRules, BoundsByLevel) {
    struct Case {
        int fromLevel, toLevel;
        OrderBounds bounds;  // exclusive: lines, quantity, feed-bag quantity
    };
    const Case cases[] = {{1, 1, {1, 2, 2}},    {2, 2, {1, 4, 2}},   {3, 3, {2, 4, 2}},   {4, 4, {3, 4, 2}},
                          {5, 6, {3, 6, 3}},    {7, 9, {4, 6, 3}},   {10, 11, {4, 8, 4}}, {12, 14, {5, 8, 4}},
                          {15, 19, {6, 10, 6}}, {20, 50, {6, 12, 6}}};
    for (const Case& c : cases) {
        // Both ends of a range are included, and the rows join without gaps, so each level from 1
        // to 50 is checked.
        for (int level = c.fromLevel; level <= c.toLevel; ++level) {
            const OrderBounds b = orderBoundsAt(level);
            EXPECT_EQ(b.lines, c.bounds.lines) << "level " << level;
            EXPECT_EQ(b.quantity, c.bounds.quantity) << "level " << level;
            EXPECT_EQ(b.feedQuantity, c.bounds.feedQuantity) << "level " << level;
        }
    }
}

DataNongSan catalogWithPrices(const std::map<int, int>& giaban) {
    DataNongSan items;
    // An item's id is its index here, so tests may only use ids below 30; the price loop does not
    // check them.
    items.data.resize(30);
    for (const auto& [id, price] : giaban) items.data[static_cast<std::size_t>(id)].giaban = price;
    return items;
}

TEST(OrderRules, CoinsAreSalePricesPlusTwoALine) {
    const DataNongSan items = catalogWithPrices({{2, 10}, {25, 20}});
    // 3 x 10 + 2 x 20 for the goods, then 2 for each of the two lines: 74.
    EXPECT_EQ(getCointOrder(items, {{2, 3}, {25, 2}}), 74);
    EXPECT_EQ(getCointOrder(items, {{2, 1}}), 12);
    EXPECT_EQ(getCointOrder(items, {}), 0);
}

TEST(OrderRules, ExperienceSpansItsDrawAndAddsLevelForItemsFromTen) {
    // 3 x item 2 and 2 x item 25 at level 6: 74 coins, a draw in [18, 37), 12 on top for item 25.
    const std::vector<ItemOrder> lines{{2, 3}, {25, 2}};
    // Coins less the draw, plus units times level for the bonus item: 74 - 18 + 2 x 6 = 68. A
    // larger draw means less experience.
    EXPECT_EQ(expOrderWith(74, 18, lines, 6), 68);
    EXPECT_EQ(expOrderWith(74, 36, lines, 6), 50);
    // Items 0 to 9 earn no bonus, item 10 does.
    EXPECT_EQ(expOrderWith(12, 3, {{9, 2}}, 6), 9);
    EXPECT_EQ(expOrderWith(12, 3, {{10, 2}}, 6), 21);
}

TEST(OrderRules, VisibleOrdersFollowTheLevelUpToSix) {
    // The index is the level, so level 0 shows nothing and levels 7 and 8 stay at six.
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 6, 6};
    for (int level = 0; level <= 8; ++level) EXPECT_EQ(visibleOrders(level), expected[level]) << level;
}

TEST(OrderRules, ReadyOnlyWhenEveryLineIsCovered) {
    const std::map<int, int> held{{1, 5}, {2, 1}};
    // An item missing from the map counts as none held; calling at() without the check would
    // throw.
    auto count = [&](int id) { return held.count(id) ? held.at(id) : 0; };
    EXPECT_TRUE(isOrderReady({{1, 5}}, count));
    EXPECT_TRUE(isOrderReady({{1, 3}, {2, 1}}, count));
    // One covered line is not enough: item 2 is held once and asked for twice.
    EXPECT_FALSE(isOrderReady({{1, 3}, {2, 2}}, count));
    EXPECT_FALSE(isOrderReady({{7, 1}}, count));
    EXPECT_FALSE(isOrderReady({}, count)) << "an order with no line can never be delivered";
}

TEST(OrderRules, AShortLineShowsTheHeldCountInRed) {
    const OrderLineView shortLine = orderLineView(2, 5);
    EXPECT_EQ(shortLine.count, "2");
    EXPECT_EQ(shortLine.color, (platform::Color{0xF0, 0x00, 0x00, 0xFF}));
    EXPECT_EQ(shortLine.needed, "/5");
    // Holding more than asked shows the asked quantity, in white.
    const OrderLineView covered = orderLineView(9, 5);
    EXPECT_EQ(covered.count, "5");
    EXPECT_EQ(covered.color, (platform::Color{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(covered.needed, "/5");
}

TEST(OrderRules, ADuplicateItemIsFound) {
    // Only the ids are compared, so item 3 matches although the quantities 1 and 9 differ.
    EXPECT_TRUE(checkLap({3, 1}, {{1, 2}, {3, 9}}));
    EXPECT_FALSE(checkLap({3, 1}, {{1, 2}}));
    EXPECT_FALSE(checkLap({3, 1}, {}));
}

}  // namespace
}  // namespace game
