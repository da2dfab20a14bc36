/*
 * Works out the lowest level at which each item can be made, then reports items that orders would
 * ask for too early or in vain. Each item starts as never produced; seeds, the well and the ids
 * from idCua up give the first levels, and pens and factories are then walked repeatedly until no
 * level drops. The check compares that table with the levelUnlock of orderable items and only adds
 * messages.
 */
#include "game/state/OrderReachability.h"

#include <algorithm>

#include "game/state/CatalogRules.h"
#include "game/state/ContentFiles.h"
#include "game/state/ContentLabels.h"
#include "game/state/ObjectTags.h"

namespace game {

namespace {

// A key without a shop entry gives kNeverProduced. Callers combine levels with max, so whatever
// depends on that building stays unproduced.
int shopLevel(const ContentDatabase& db, const std::string& key) {
    const ObjShop* e = db.building(key);
    return e ? e->levelUnlock : kNeverProduced;
}

// The level from which plots of a tag exist: the starting plots, or a group's first locked plot.
int plotLevel(const ContentDatabase& db, const std::string& tag) {
    if (tag == object_tag::kOdat) return 1;
    for (const PlotGroup& g : db.plotGroups) {
        if (g.tag == tag && !g.plots.empty()) return g.plots.front().levelUnlock;
    }
    return kNeverProduced;
}

// Lowers `level[id]` to `candidate`; true when it changed.
bool offer(std::vector<int>& level, int id, int candidate) {
    // An id outside the table is ignored. A candidate of kNeverProduced is never below an entry,
    // so it never counts as a change.
    if (id < 0 || id >= static_cast<int>(level.size()) || candidate >= level[static_cast<size_t>(id)])
        return false;
    level[static_cast<size_t>(id)] = candidate;
    return true;
}

int needs(const std::vector<int>& level, int id) {
    return id >= 0 && id < static_cast<int>(level.size()) ? level[static_cast<size_t>(id)] : kNeverProduced;
}

}  // namespace

std::vector<int> firstProductionLevels(const ContentDatabase& db) {
    std::vector<int> level(db.items.data.size(), kNeverProduced);
    for (const SeedBar& bar : db.seedBars) {
        for (const SeedButton& b : bar.buttons)
            offer(level, b.idhatgiong, std::max(b.levelUnlock, plotLevel(db, bar.tag)));
    }
    offer(level, db.well.idSp, shopLevel(db, db.well.key));
    for (int id = db.config.idCua; id < static_cast<int>(level.size()); ++id) offer(level, id, 1);
    // Products feed on each other; every pass settles at least one more, so this ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (const PenRecord& p : db.pens) {
            // Pen and feed are both needed, so the later one counts: a pen unlocked at 3 with feed
            // first made at 5 gives products from 5.
            const int from = std::max(shopLevel(db, p.key), needs(level, p.idtuita));
            for (const AnimalRecord& a : p.convat) changed |= offer(level, a.idSP, from);
        }
        for (const FactoryRecord& f : db.factories.factories) {
            for (const RecipeRecord& r : f.recipes) {
                int from = std::max(shopLevel(db, f.key), r.levelUnlock);
                for (const ItemOrder& line : r.itemNedd) {
                    // A line with no amount doesn't hold the recipe back. An ingredient not
                    // reached yet makes `from` kNeverProduced, which offer refuses until a later
                    // pass lowers it.
                    if (line.soluong > 0) from = std::max(from, needs(level, line.idVatphams));
                }
                changed |= offer(level, r.idsp, from);
            }
        }
    }
    return level;
}

void checkOrderReachability(const ContentDatabase& db, ContentMessages& out) {
    const std::vector<int> level = firstProductionLevels(db);
    for (int id = 0; id < static_cast<int>(level.size()); ++id) {
        if (!isOrderable(db, id)) continue;
        const NongSan& n = db.items.at(id);
        const std::string label = keyedLabel("item", static_cast<size_t>(id), n.key);
        const int from = level[static_cast<size_t>(id)];
        // kNeverProduced is INT_MAX, so this test catches both items nothing makes and items made
        // only past the last level.
        if (from > db.config.maxLevel) {
            out.add(content_files::kItems, label,
                    "is never produced by level " + std::to_string(db.config.maxLevel) +
                        ": no seed, pen, factory or well makes it, but orders ask for it");
        } else if (n.levelUnlock < from) {
            out.add(content_files::kItems, label,
                    "field \"levelUnlock\" is " + std::to_string(n.levelUnlock) +
                        ", but the item can first be produced at level " + std::to_string(from) +
                        ": orders would ask for it too early");
        }
    }
}

}  // namespace game
