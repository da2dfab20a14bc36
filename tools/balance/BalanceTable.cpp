/*
 * Works out what each way of producing goods earns per hour and prints it as a Markdown table.
 * balanceRows gets the production levels once, lets one helper per kind of source append its rows,
 * then sorts them; balanceMarkdown only formats what it is given. Rates are profit per cycle times
 * cycles per hour, so a row can be negative when the inputs are worth more than the product. The
 * level list is indexed by item id.
 */
#include "tools/balance/BalanceTable.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "game/state/OrderReachability.h"

namespace balance {

namespace {

using game::ContentDatabase;

// Cycles per hour: 1800 s gives 2. A time of zero or less gives 0, so such a row shows no earnings
// instead of dividing by zero.
double perHour(int seconds) { return seconds > 0 ? 3600.0 / seconds : 0.0; }

// An id with no item counts as worth 0, so an unknown input adds no cost.
int price(const ContentDatabase& db, int id) { return db.items.has(id) ? db.items.at(id).giaban : 0; }

// Shows at most two units and drops the rest: 90 s is "1 min 30 s", 3700 s is "1 h 1 min".
std::string duration(int s) {
    if (s < 60) return std::to_string(s) + " s";
    if (s < 3600)
        return std::to_string(s / 60) + " min" + (s % 60 ? " " + std::to_string(s % 60) + " s" : "");
    return std::to_string(s / 3600) + " h" + (s % 3600 ? " " + std::to_string(s % 3600 / 60) + " min" : "");
}

std::string number(double v) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    // One decimal below 10, none from there up. Negative values are below 10 too, so a loss of 25
    // prints as -25.0.
    out.precision(v < 10 ? 1 : 0);
    out << v;
    return out.str();
}

void addCrops(const ContentDatabase& db, const std::vector<int>& level, std::vector<BalanceRow>& rows) {
    const int can = db.config.idBinhtuoinuoc;
    for (const game::SeedBar& bar : db.seedBars) {
        for (const game::SeedButton& b : bar.buttons) {
            const game::NongSan& n = db.items.at(b.idhatgiong);
            BalanceRow row{"crop", n.nameE, "plot " + bar.tag, level[static_cast<size_t>(b.idhatgiong)],
                           n.timept};
            if (bar.tag == "odat3") {
                // A grown tree gives 2 per harvest and regrows in two thirds of its time for one can.
                row.kind = "tree";
                // Subtracting the truncated third rounds the regrowth time up: 100 s becomes 67 s.
                // The seed's giamua is not charged here, as the row describes a tree that is
                // already grown.
                row.seconds = n.timept - n.timept / 3;
                row.goldPerHour = (2.0 * n.giaban - price(db, can)) * perHour(row.seconds);
                row.expPerHour = 2.0 * perHour(row.seconds);
            } else {
                // Each harvest uses up one seed, so giamua is taken off every cycle.
                row.goldPerHour = static_cast<double>(n.giaban - n.giamua) * perHour(n.timept);
                row.expPerHour = perHour(n.timept);
            }
            rows.push_back(row);
        }
    }
}

void addAnimals(const ContentDatabase& db, const std::vector<int>& level, std::vector<BalanceRow>& rows) {
    for (const game::PenRecord& p : db.pens) {
        if (p.convat.empty()) continue;
        // The first animal stands for the whole pen: its product, feed and time are multiplied by
        // the head count. With 5 animals, a product worth 20, feed worth 5 and 1800 s, that is 5 *
        // 15 * 2 = 150 gold and 10 exp an hour.
        const game::AnimalRecord& a = p.convat.front();
        const double count = static_cast<double>(p.convat.size());
        const game::ObjShop* shop = db.building(p.key);
        rows.push_back(
            {"animal", db.items.at(a.idSP).nameE,
             (shop ? shop->nameE : p.key) + " (" + std::to_string(p.convat.size()) + " " + a.nameE + ")",
             level[static_cast<size_t>(a.idSP)], a.timept,
             count * (price(db, a.idSP) - price(db, a.idthucan)) * perHour(a.timept),
             count * perHour(a.timept)});
    }
}

void addRecipes(const ContentDatabase& db, const std::vector<int>& level, std::vector<BalanceRow>& rows) {
    for (const game::FactoryRecord& f : db.factories.factories) {
        const game::ObjShop* shop = db.building(f.key);
        for (const game::RecipeRecord& r : f.recipes) {
            const game::NongSan& n = db.items.at(r.idsp);
            int in = 0;
            for (const game::ItemOrder& line : r.itemNedd) {
                // Ingredients are charged at their giaban, the gold given up by not selling them.
                // Lines with no positive amount are skipped.
                if (line.soluong > 0) in += price(db, line.idVatphams) * line.soluong;
            }
            // The whole batch is credited but exp counts once per cycle. A batch of 2 worth 50
            // each, made from 3 inputs worth 20, earns 100 - 60 = 40 a cycle.
            rows.push_back({"recipe", n.nameE, shop ? shop->nameE : f.key, level[static_cast<size_t>(r.idsp)],
                            n.timept, (n.giaban * db.batchSize(r.idsp) - in) * perHour(n.timept),
                            perHour(n.timept)});
        }
    }
}

// Uses averages: (2 + 4) / 2 = 3 cans and (1 + 2) / 2 = 1.5 exp per collection, with no input
// cost.
void addWell(const ContentDatabase& db, const std::vector<int>& level, std::vector<BalanceRow>& rows) {
    const game::NongSan& can = db.items.at(db.well.idSp);
    // A collection gives 2 or 4 cans with equal chance, in one or two additions.
    rows.push_back({"well", can.nameE, "Wells", level[static_cast<size_t>(db.well.idSp)], can.timept,
                    3.0 * can.giaban * perHour(can.timept), 1.5 * perHour(can.timept)});
}

}  // namespace

std::vector<BalanceRow> balanceRows(const ContentDatabase& db) {
    const std::vector<int> level = game::firstProductionLevels(db);
    std::vector<BalanceRow> rows;
    addCrops(db, level, rows);
    addAnimals(db, level, rows);
    addRecipes(db, level, rows);
    addWell(db, level, rows);
    // Within a level, kinds sort alphabetically, from animal to well. The stable sort keeps rows
    // of the same level and kind in database order, so the table does not shuffle between runs.
    std::stable_sort(rows.begin(), rows.end(), [](const BalanceRow& a, const BalanceRow& b) {
        return a.level != b.level ? a.level < b.level : a.kind < b.kind;
    });
    return rows;
}

std::string balanceMarkdown(const std::vector<BalanceRow>& rows) {
    std::ostringstream out;
    out << "| Level | Kind | Product | Made by | Cycle | Gold / hour | Exp / hour |\n";
    out << "|---:|---|---|---|---:|---:|---:|\n";
    for (const BalanceRow& r : rows) {
        out << "| " << r.level << " | " << r.kind << " | " << r.name << " | " << r.source << " | "
            << duration(r.seconds) << " | " << number(r.goldPerHour) << " | " << number(r.expPerHour)
            << " |\n";
    }
    return out.str();
}

}  // namespace balance
