/*
 * Draws the orders of the board, saves them and rebuilds them with their rewards. newOrder picks
 * items and quantities and writes them under keys made from position and line; getListOrder reads
 * them back, drops unusable lines and works out gold, experience and the diamond price for
 * finishing. Experience is drawn once and saved, while the other rewards and the customer's name
 * are worked out on each call. The items to draw from sit in prefs.listIdvp, so newListIdvp must
 * run before getIdVpOrder.
 */
#include "game/state/OrderPrefs.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>
#include <limits>

#include "game/state/PlayerPrefsController.h"
#include "game/state/StateNotifications.h"
#include "platform/scene/Engine.h"

namespace game {

namespace {

// Item ids from 10 on add quantity x level to an order's experience.
constexpr int kFirstLevelBonusItem = 10;

// Totals are summed in 64 bits and cut to the int range here, so 3,000,000,000 becomes
// 2,147,483,647 instead of wrapping to a negative reward.
int clampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string positionLine(int pos, int line) { return std::to_string(pos) + std::to_string(line); }

// The lines of the order saved at `pos`, the first line of each item only. A line naming no item of
// the catalog, or asking for nothing, comes from a damaged save: it is logged and dropped.
std::vector<ItemOrder> loadLines(PlayerPrefsController& prefs, int pos) {
    const DataNongSan& items = configuredCatalog();
    std::vector<ItemOrder> lines;
    // INT_MAX selects the last row of orderBoundsAt, so the saved count is held to the limit of
    // the highest levels, not to that of the player's present level.
    const int count = prefs.readInt(keyOrder(pos), SavedRange::amount(0, orderBoundsAt(INT_MAX).lines));
    for (int j = 1; j <= count; ++j) {
        const ItemOrder line(prefs.readInt(keyOrderIdvp(pos, j)), prefs.readInt(keyOrderSoluong(pos, j)));
        if (!items.has(line.idVatphams) || line.soluong <= 0) {
            prefs.engine().log("save: order " + std::to_string(pos) + " line " + std::to_string(j) + " (" +
                               keyOrderIdvp(pos, j) + " = " + std::to_string(line.idVatphams) + ", " +
                               keyOrderSoluong(pos, j) + " = " + std::to_string(line.soluong) +
                               ") names no item of the catalog or no quantity; the line is left out");
            continue;
        }
        // newOrder may draw the same item twice, so repeats are normal here: items 3, 5, 3 load as
        // two lines, with the quantity of the first 3.
        if (!checkLap(line, lines)) lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::string keyOrder(int pos) { return "order" + std::to_string(pos); }
std::string keyOrderIdvp(int pos, int line) { return "order_idvp" + positionLine(pos, line); }
std::string keyOrderSoluong(int pos, int line) { return "order_soluong" + positionLine(pos, line); }
std::string keyOrderExp(int pos) { return "order_exp" + std::to_string(pos); }

// The tests run in rising order, so each row needs only its upper level: level 10 fails "<= 9" and
// takes the row for 10 and 11. Levels below 1 share the first row, and no column shrinks as the
// level rises.
OrderBounds orderBoundsAt(int level) {
    if (level <= 1) return {1, 2, 2};
    if (level == 2) return {1, 4, 2};
    if (level == 3) return {2, 4, 2};
    if (level == 4) return {3, 4, 2};
    if (level <= 6) return {3, 6, 3};
    if (level <= 9) return {4, 6, 3};
    if (level <= 11) return {4, 8, 4};
    if (level <= 14) return {5, 8, 4};
    if (level <= 19) return {6, 10, 6};
    return {6, 12, 6};
}

int getSlItemOrder(const PlayerPrefsController& prefs) { return orderBoundsAt(prefs.getLevel()).lines; }
int getSoluongVPorder(const PlayerPrefsController& prefs) { return orderBoundsAt(prefs.getLevel()).quantity; }
int getSoluongVPThucan(const PlayerPrefsController& prefs) {
    return orderBoundsAt(prefs.getLevel()).feedQuantity;
}

// Rebuilds the list from nothing, so a level gained since the last call brings in its new items.
// Ids from idCua upwards and idBinhtuoinuoc are never offered.
void newListIdvp(PlayerPrefsController& prefs) {
    const DataNongSan& items = configuredCatalog();
    const ConfiguredItemIds ids = configuredItemIds();
    const int level = prefs.getLevel();
    prefs.listIdvp.clear();
    for (int id = 0; id < static_cast<int>(items.data.size()); ++id) {
        if (items.at(id).levelUnlock <= level && id < ids.idCua && id != ids.idBinhtuoinuoc)
            prefs.listIdvp.push_back(id);
    }
}

// Returns -1 when nothing can be ordered, which callers must test before using the id. The draw
// indexes the list directly, so it relies on range leaving out its upper bound.
int getIdVpOrder(PlayerPrefsController& prefs) {
    if (prefs.listIdvp.empty()) return -1;
    const int i = prefs.engine().random().range(0, static_cast<int>(prefs.listIdvp.size()));
    return prefs.listIdvp[static_cast<std::size_t>(i)];
}

void newOrder(PlayerPrefsController& prefs, int pos) {
    assert(pos >= 0 && pos < kOrderCount && "order position outside the board");
    newListIdvp(prefs);
    platform::Random& random = prefs.engine().random();
    const int n = random.range(1, getSlItemOrder(prefs));
    prefs.engine().log("=======New order====: " + std::to_string(pos) + "====");
    // 0 marks the experience as not drawn yet; getListOrder draws and saves it when it next reads
    // the board.
    prefs.writeInt(keyOrderExp(pos), 0);
    // The count goes first, so an order that gets no line cannot show the lines of the one before.
    prefs.writeInt(keyOrder(pos), 0);
    const ConfiguredItemIds ids = configuredItemIds();
    for (int j = 1; j <= n; ++j) {
        const int id = getIdVpOrder(prefs);
        // The list is filled once before the loop, so an empty one shows up at the first line,
        // while the saved count is still 0.
        if (id < 0) {
            prefs.engine().log("content: no item can be ordered at level " +
                               std::to_string(prefs.getLevel()) + "; order " + std::to_string(pos) +
                               " is left empty");
            return;
        }
        int q = random.range(1, getSoluongVPorder(prefs));
        // Feed items, both end ids included, replace the quantity just drawn with one from their
        // own limit. That costs a second random draw, so reordering these lines changes the
        // sequence of later draws.
        if (id >= ids.idStarTA && id <= ids.idEndTA) q = random.range(1, getSoluongVPThucan(prefs));
        prefs.writeInt(keyOrder(pos), j);
        prefs.writeInt(keyOrderIdvp(pos, j), id);
        prefs.writeInt(keyOrderSoluong(pos, j), q);
    }
}

void newListOrder(PlayerPrefsController& prefs) {
    for (int p = 0; p < kOrderCount; ++p) newOrder(prefs, p);
}

std::vector<ListOrder> getListOrder(PlayerPrefsController& prefs) {
    newListIdvp(prefs);
    std::vector<ListOrder> orders;
    orders.reserve(kOrderCount);
    for (int p = 0; p < kOrderCount; ++p) {
        ListOrder order;
        order.itemOrders = loadLines(prefs, p);
        int exp = prefs.readInt(keyOrderExp(p), SavedRange::amount());
        // Saving the drawn value keeps the reward the same each time the board is read. A result
        // of 0 looks like "not drawn" and is worked out again on the next call.
        if (exp == 0) {
            exp = getExpOrder(prefs, order.itemOrders);
            prefs.writeInt(keyOrderExp(p), exp);
        }
        order.exp = exp;
        // One index serves both name lists, so it is limited by the shorter one. With either list
        // empty the names stay blank.
        const int names = static_cast<int>(std::min(prefs.listNameV.size(), prefs.listNameE.size()));
        if (names > 0) {
            const auto who = static_cast<std::size_t>(prefs.engine().random().range(0, names));
            order.nameOrderV = prefs.listNameV[who];
            order.nameOrderE = prefs.listNameE[who];
        }
        order.coint = getCointOrder(configuredCatalog(), order.itemOrders);
        order.kcFinist = getKchoanthanhOrder(prefs, order.itemOrders);
        orders.push_back(std::move(order));
    }
    return orders;
}

// Compares item ids only; the quantities may differ.
bool checkLap(const ItemOrder& itemOrder, const std::vector<ItemOrder>& list) {
    return std::count_if(list.begin(), list.end(),
                         [&](const ItemOrder& l) { return l.idVatphams == itemOrder.idVatphams; }) > 0;
}

// Each known line pays its unit price times its quantity plus 2 gold. Three units at 10 and two at
// 4 give 32 + 10 = 42.
int getCointOrder(const DataNongSan& items, const std::vector<ItemOrder>& itemOrders) {
    std::int64_t sum = 0;
    for (const ItemOrder& line : itemOrders) {
        if (!items.has(line.idVatphams)) continue;
        sum += static_cast<std::int64_t>(items.at(line.idVatphams).giaban) * line.soluong + 2;
    }
    return clampToInt(sum);
}

// A quarter to a half of the gold is drawn and then subtracted, so for 100 gold the draw runs from
// 25 towards 50 and leaves roughly 50 to 75 before the level bonus.
int getExpOrder(PlayerPrefsController& prefs, const std::vector<ItemOrder>& itemOrders) {
    const int coint = getCointOrder(configuredCatalog(), itemOrders);
    const int drawn = prefs.engine().random().range(coint / 4, coint / 2);
    return expOrderWith(coint, drawn, itemOrders, prefs.getLevel());
}

// Takes the random draw as a parameter, so equal arguments give an equal result. With 100 gold, 30
// drawn and level 5, three units of item 12 give 70 + 15 = 85; three units of item 4 would add
// nothing.
int expOrderWith(int coint, int drawn, const std::vector<ItemOrder>& itemOrders, int level) {
    std::int64_t exp = static_cast<std::int64_t>(coint) - drawn;
    for (const ItemOrder& line : itemOrders)
        if (line.idVatphams >= kFirstLevelBonusItem) exp += static_cast<std::int64_t>(line.soluong) * level;
    return clampToInt(exp);
}

// Charges only for what is lacking: 5 asked, 2 held and a kcpt of 3 cost 9 diamonds. A line
// already covered adds nothing, so the price changes with the stock.
int getKchoanthanhOrder(const PlayerPrefsController& prefs, const std::vector<ItemOrder>& itemOrders) {
    const DataNongSan& items = configuredCatalog();
    std::int64_t price = 0;
    for (const ItemOrder& line : itemOrders) {
        const int held = prefs.getVpKho(line.idVatphams);
        if (held < line.soluong && items.has(line.idVatphams))
            price += (static_cast<std::int64_t>(line.soluong) - held) * items.at(line.idVatphams).kcpt;
    }
    return clampToInt(price);
}

}  // namespace game
