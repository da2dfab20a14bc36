// Order generation and the saved orders, on the real catalog: bounds by level, the item pool,
// duplicate lines, the experience kept once drawn, the finishing price.
#include <gtest/gtest.h>

#include <set>

#include "game/state/GameContent.h"
#include "tests/game/trade/TradeFixture.h"

namespace game::test {
namespace {

// Checks how orders are drawn, saved and loaded, using the real catalog. Tests save a level or
// write an order, call the generating or loading function directly, and then read the saved keys
// or the returned orders. The level comes from the saved data, so it must be set before an order
// or the item pool is drawn. Loading also writes: it draws an order's experience when none is
// saved. Positions count from 0, but the lines within an order count from 1.
struct Orders : ::testing::Test {
    Trade t;
    // Generates order 0 many times at `level` and gathers every saved line.
    std::vector<ItemOrder> generatedLines(int level, std::set<int>* lineCounts = nullptr) {
        t.save("level", level);
        std::vector<ItemOrder> lines;
        // Tests expect the highest allowed values to turn up, not just to be respected, so one
        // order is far too few. The fixed seed makes the 300 draws repeatable.
        for (int i = 0; i < 300; ++i) {
            newOrder(t.prefs(), 0);
            const int n = t.saved("order0");
            if (lineCounts) lineCounts->insert(n);
            for (int j = 1; j <= n; ++j)
                lines.emplace_back(t.saved(keyOrderIdvp(0, j)), t.saved(keyOrderSoluong(0, j)));
        }
        return lines;
    }
};

TEST_F(Orders, FirstRunFillsAllSixWithOneLineOfWheat) {
    // Level 1: one line, quantity 1, and wheat is the only good unlocked.
    for (int p = 0; p < kOrderCount; ++p) {
        EXPECT_EQ(t.saved(keyOrder(p)), 1) << p;
        EXPECT_EQ(t.saved(keyOrderIdvp(p, 1)), 0) << p;
        EXPECT_EQ(t.saved(keyOrderSoluong(p, 1)), 1) << p;
    }
}

TEST_F(Orders, LinesAndQuantitiesStayWithinTheLevelsBounds) {
    const ContentConfig& c = gameContent().config;
    for (int level : {2, 4, 6, 12, 20}) {
        std::set<int> counts;
        const std::vector<ItemOrder> lines = generatedLines(level, &counts);
        const OrderBounds b = orderBoundsAt(level);
        // The set is sorted, so its first and last elements are the fewest and the most lines
        // drawn.
        EXPECT_EQ(*counts.begin(), 1) << level;
        // Bounds are exclusive, so level 12 with a bound of 5 reaches 4 lines. At level 2 the
        // bound is 1, and the max keeps the one line an order has at least.
        EXPECT_EQ(*counts.rbegin(), std::max(1, b.lines - 1))
            << "level " << level << " reaches its most lines";
        int most = 0, mostFeed = 0;
        for (const ItemOrder& l : lines) {
            // Both ends of the feed range are included. Feed bags have their own, lower quantity
            // bound, so their maximum is tracked apart.
            const bool feed = l.idVatphams >= c.idStarTA && l.idVatphams <= c.idEndTA;
            EXPECT_GE(l.soluong, 1);
            int& top = feed ? mostFeed : most;
            top = std::max(top, l.soluong);
            EXPECT_LE(gameContent().items.at(l.idVatphams).levelUnlock, level) << "item " << l.idVatphams;
            EXPECT_LT(l.idVatphams, c.idCua);
            EXPECT_NE(l.idVatphams, c.idBinhtuoinuoc) << "the watering can is never ordered";
        }
        // Ordinary goods must reach their maximum. Feed is only held below its own, since a level
        // may have no feed unlocked and leave mostFeed at 0.
        EXPECT_EQ(most, b.quantity - 1) << "level " << level;
        EXPECT_LE(mostFeed, b.feedQuantity - 1) << "level " << level;
    }
}

TEST_F(Orders, FeedBagsAskForFewerAtLevelTwelve) {
    const ContentConfig& c = gameContent().config;
    int mostFeed = 0, most = 0;
    for (const ItemOrder& l : generatedLines(12)) {
        const bool feed = l.idVatphams >= c.idStarTA && l.idVatphams <= c.idEndTA;
        int& top = feed ? mostFeed : most;
        top = std::max(top, l.soluong);
    }
    // Level 12 has exclusive bounds of 4 for feed and 8 for the rest. Here both maxima must be
    // reached.
    EXPECT_EQ(mostFeed, 3);
    EXPECT_EQ(most, 7);
}

TEST_F(Orders, ThePoolGrowsWithTheLevel) {
    t.save("level", 1);
    newListIdvp(t.prefs());
    EXPECT_EQ(t.prefs().listIdvp, (std::vector<int>{0}));
    t.save("level", 50);
    newListIdvp(t.prefs());
    const ContentConfig& c = gameContent().config;
    // Ids 0 to idCua - 1 make idCua goods, less the watering can. The exact size also shows that
    // the second call rebuilt the pool instead of adding to it.
    EXPECT_EQ(static_cast<int>(t.prefs().listIdvp.size()), c.idCua - 1)
        << "every farm good but the watering can";
}

TEST_F(Orders, ALaterLineOfTheSameItemIsDroppedOnLoad) {
    t.writeOrder(3, {{2, 4}, {5, 1}, {2, 9}});
    const ListOrder order = getListOrder(t.prefs())[3];
    ASSERT_EQ(order.itemOrders.size(), 2u);
    EXPECT_EQ(order.itemOrders[0].idVatphams, 2);
    // The first quantity stands: not 9 from the later line, nor 13 from adding the two.
    EXPECT_EQ(order.itemOrders[0].soluong, 4);
    EXPECT_EQ(order.itemOrders[1].idVatphams, 5);
    // The reward is worked out after the drop, so the repeated line earns neither its price nor
    // its two coins.
    EXPECT_EQ(order.coint, getCointOrder(gameContent().items, {{2, 4}, {5, 1}}));
}

TEST_F(Orders, LinesBeyondTheCountAreIgnored) {
    t.writeOrder(1, {{3, 2}, {4, 2}});
    // The second line's keys stay saved; lowering the count alone must hide it.
    t.save(keyOrder(1), 1);
    EXPECT_EQ(getListOrder(t.prefs())[1].itemOrders.size(), 1u);
}

TEST_F(Orders, ExperienceIsDrawnOnceAndKeptAcrossARestart) {
    t.save("level", 8);
    t.writeOrder(2, {{12, 3}, {1, 2}});
    const int first = getListOrder(t.prefs())[2].exp;
    EXPECT_EQ(t.saved(keyOrderExp(2)), first);
    const int coint = getCointOrder(gameContent().items, {{12, 3}, {1, 2}});
    // Experience is the coins less a draw from a quarter up to, but not including, half of them,
    // plus 3 units of item 12 times level 8. The largest draw gives the lower limit; item 1 adds
    // no bonus.
    EXPECT_GE(first, coint - (coint / 2 - 1) + 3 * 8);
    EXPECT_LE(first, coint - coint / 4 + 3 * 8);
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        const ListOrder again = getListOrder(t.prefs())[2];
        EXPECT_EQ(again.exp, first);
        names.insert(again.nameOrderE);
    }
    EXPECT_GT(names.size(), 1u) << "the customer is drawn anew on every load";
    t.restart();
    EXPECT_EQ(getListOrder(t.prefs())[2].exp, first);
}

TEST_F(Orders, CustomerNamesPairTheirTwoLanguages) {
    for (int i = 0; i < 30; ++i) {
        const ListOrder o = getListOrder(t.prefs())[0];
        const auto& v = t.prefs().listNameV;
        const auto at = std::find(v.begin(), v.end(), o.nameOrderV) - v.begin();
        // A name that is not found gives the list's size as its index, so this stops the test
        // before the lookup below goes out of range.
        ASSERT_LT(at, static_cast<long>(v.size()));
        EXPECT_EQ(t.prefs().listNameE[static_cast<std::size_t>(at)], o.nameOrderE);
    }
}

TEST_F(Orders, NewlyUnlockedItemsOnlyReachNewOrders) {
    t.writeOrder(4, {{0, 1}});
    t.save("level", 30);
    // Loading at a higher level must not draw the order again with the goods unlocked since.
    getListOrder(t.prefs());
    EXPECT_EQ(t.saved(keyOrderIdvp(4, 1)), 0);
    EXPECT_EQ(t.saved(keyOrder(4)), 1);
}

TEST_F(Orders, FinishingPriceCountsTheMissingUnits) {
    // Item 6 (potato) finishes at 3 diamonds a unit.
    ASSERT_EQ(gameContent().items.at(6).kcpt, 3);
    t.writeOrder(0, {{6, 7}});
    struct Case {
        int held, price;
    };
    // Seven asked: none held gives 7 x 3 = 21, four held gives 3 x 3 = 9. Holding twelve gives 0,
    // not a negative price.
    for (const Case& c : {Case{0, 21}, Case{4, 9}, Case{7, 0}, Case{12, 0}}) {
        t.save("vpkho6", c.held);
        EXPECT_EQ(getListOrder(t.prefs())[0].kcFinist, c.price) << c.held << " held";
    }
}

// Regression: a damaged save naming no item of the catalog crashed the rewards; the line is dropped.
TEST_F(Orders, ALineNamingNoItemIsLeftOut) {
    t.writeOrder(5, {{999, 2}, {1, 2}, {3, 0}});
    const ListOrder order = getListOrder(t.prefs())[5];
    ASSERT_EQ(order.itemOrders.size(), 1u);
    EXPECT_EQ(order.itemOrders[0].idVatphams, 1);
    bool logged = false;
    for (const std::string& line : t.game.engine().logLines())
        logged = logged || line.find("order_idvp51 = 999") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(Orders, AnOrderWithNoCountLoadsEmptyAndPaysNothing) {
    t.save(keyOrder(2), 0);
    const ListOrder order = getListOrder(t.prefs())[2];
    EXPECT_TRUE(order.itemOrders.empty());
    EXPECT_EQ(order.coint, 0);
    EXPECT_EQ(order.kcFinist, 0);
}

}  // namespace
}  // namespace game::test
