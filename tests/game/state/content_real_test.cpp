// The shipped content: it loads without a single message, and the contracts other code builds on
// hold when checked directly, not only through the loader's own rules.
#include <gtest/gtest.h>

#include <set>

#include "game/state/ContentDatabase.h"
#include "game/state/OrderReachability.h"

namespace game {
namespace {

// Loaded at the first call and kept until the process ends, so the tests share one load and the
// references from db() stay valid. Nothing may change it, hence the const.
const ContentLoadResult& shipped() {
    static const ContentLoadResult result = loadContent(std::filesystem::path(FARM_SOURCE_DIR) / "content");
    return result;
}
const ContentDatabase& db() { return shipped().content; }

// The order pool of a level, as orders draw it.
std::set<int> orderPool(int level) {
    // With idCua at 78 and the watering can at 77 left out, the pool can hold ids 0 to 76. An item
    // joins at its unlock level, not one level later.
    std::set<int> pool;
    for (int id = 0; id < db().config.idCua; ++id) {
        if (id != db().config.idBinhtuoinuoc && db().items.at(id).levelUnlock <= level) pool.insert(id);
    }
    return pool;
}

TEST(ContentShipped, LoadsWithoutMessages) {
    for (const std::string& m : shipped().messages) ADD_FAILURE() << m;
}

TEST(ContentShipped, FollowsTheIdLayout) {
    const ContentConfig& c = db().config;
    EXPECT_EQ(db().items.data.size(), 83u);
    EXPECT_EQ(c.idBinhtuoinuoc, 77);
    EXPECT_EQ(std::vector<int>({c.idCua, c.idThuocno, c.idKeo, c.idXeng, c.idSpeedTime}),
              std::vector<int>({78, 79, 80, 81, 82}));
    for (int id = 0; id < 83; ++id)
        EXPECT_EQ(db().items.at(id).caytrong.has_value(), id <= 17) << "item " << id;
    // The seven pens eat 19 to 25 in the order of their object names.
    const std::pair<const char*, int> feeds[] = {{"1.chuongga", 19}, {"2.chuonglo", 20}, {"4.chuongbo", 21},
                                                 {"7.chuongcu", 22}, {"11.chuongg", 23}, {"13.chuongd", 24},
                                                 {"15.chuongb", 25}};
    // Stops the test on a wrong count, since the loop indexes seven pens.
    ASSERT_EQ(db().pens.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        // Names are compared by their first ten characters, the length of each entry in the table;
        // whatever follows is ignored.
        EXPECT_EQ(db().pens[i].name.substr(0, 10), feeds[i].first);
        EXPECT_EQ(db().pens[i].idtuita, feeds[i].second);
    }
    EXPECT_EQ(db().shop.itemTab, std::vector<int>({78, 79, 80, 81, 82}));  // no watering can
}

TEST(ContentShipped, OnlyItemZeroIsOrderedAtLevelOne) { EXPECT_EQ(orderPool(1), std::set<int>({0})); }

TEST(ContentShipped, EveryOrderableItemIsProducedByItsLevel) {
    const std::vector<int> from = firstProductionLevels(db());
    // The pool only grows with the level, so an item's own unlock level is the strictest check:
    // one unlocked at 5 must be producible by 5.
    for (int level = 1; level <= db().config.maxLevel; ++level) {
        for (int id : orderPool(level)) EXPECT_LE(from[static_cast<size_t>(id)], level) << "item " << id;
    }
    // Keeps the loop from passing on a nearly empty pool; at most 77 items can be in it.
    EXPECT_GT(orderPool(db().config.maxLevel).size(), 60u);
}

TEST(ContentShipped, ThirdPlotOfTheSecondGroupCosts60GoldAnd3Gems) {
    const PlotGroup* group = db().plotGroup("Odat dat 1");
    ASSERT_NE(group, nullptr);
    ASSERT_GE(group->plots.size(), 3u);
    EXPECT_EQ(group->plots[2].coin, 60);
    EXPECT_EQ(group->plots[2].gem, 3);
}

TEST(ContentShipped, TablesCoverEveryLevelAndAchievement) {
    // Levels 0 to 50 make 51 entries.
    EXPECT_GE(db().levels.data.size(), 51u);
    for (const Thanhtich& t : db().achievements.data) EXPECT_GT(t.total(), 0) << t.nameE;
}

TEST(ContentShipped, FactoryGoodsAreWorthMoreThanTheirIngredients) {
    for (const FactoryRecord& f : db().factories.factories) {
        for (const RecipeRecord& r : f.recipes) {
            int in = 0;
            for (const ItemOrder& line : r.itemNedd) {
                // A line with quantity 0 is empty, so its item id is not looked up.
                if (line.soluong > 0) in += db().items.at(line.idVatphams).giaban * line.soluong;
            }
            // A whole batch is weighed against its ingredients, and equal worth fails. If they
            // sell for 25, a batch of 3 at 9 gold passes with 27.
            EXPECT_GT(db().items.at(r.idsp).giaban * db().batchSize(r.idsp), in) << db().items.at(r.idsp).key;
        }
    }
}

TEST(ContentShipped, FirstCropsRipenWithinAMinute) {
    // Item 0 must take less than 60 seconds, while item 1 may take exactly 60.
    EXPECT_LT(db().items.at(0).timept, 60);
    EXPECT_LE(db().items.at(1).timept, 60);
}

}  // namespace
}  // namespace game
