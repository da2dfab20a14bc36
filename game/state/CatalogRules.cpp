/*
 * Tests the loaded item catalog and the tables built on it, reading the database and adding a
 * message for what breaks a rule. checkIdLayout has to pass before the rest are run: they mix
 * fixed item numbers such as 17 and 78 with the configured idCua, and the two agree only once it
 * has tied idCua to 78. Inside a function, a test that later ones rest on leaves early when it
 * fails, while independent tests carry on, so one run can report several entries.
 */
#include "game/state/CatalogRules.h"

#include <map>
#include <set>

#include "game/state/ContentFiles.h"
#include "game/state/ContentLabels.h"
#include "game/state/ObjectTags.h"
#include "game/state/SpriteReferences.h"

namespace game {

namespace files = content_files;

namespace {

// An id the catalog lacks gets an empty key, which leaves the label with the number alone instead
// of reading past the table.
std::string itemLabel(const ContentDatabase& db, int id) {
    return keyedLabel("item", static_cast<size_t>(id), db.items.has(id) ? db.items.at(id).key : "");
}

// Ends in a space so that the rest of the sentence can follow directly: field("giaban") + "must be
// above 0" reads: field "giaban" must be above 0.
std::string field(const char* name) { return std::string("field \"") + name + "\" "; }

struct SeedRange {
    const char* tag;
    int first;
    int last;
};
// Matched to the loaded bars by position, so the order here is the order the bars must have. Both
// ends are inclusive and the ranges adjoin: 7, 6 and 5 buttons make up the 18 crops, each in one
// bar. Moving a boundary means changing two rows.
constexpr SeedRange kSeedRanges[] = {{object_tag::kOdat.data(), 0, 6},
                                     {object_tag::kOdat2.data(), 7, 12},
                                     {object_tag::kOdat3.data(), 13, kLastCrop}};

}  // namespace

// With idCua at 78 and the watering can at 77, items 0 to 76 pass. Feed bags count as farm goods
// here and pass too.
bool isOrderable(const ContentDatabase& db, int itemId) {
    return db.items.has(itemId) && itemId < db.config.idCua && itemId != db.config.idBinhtuoinuoc;
}

void checkIdLayout(const ContentDatabase& db, ContentMessages& out) {
    const ContentConfig& c = db.config;
    const int count = static_cast<int>(db.items.data.size());
    const std::pair<const char*, int> ids[] = {
        {"idStarTA", c.idStarTA}, {"idEndTA", c.idEndTA},        {"idBinhtuoinuoc", c.idBinhtuoinuoc},
        {"idCua", c.idCua},       {"idThuocno", c.idThuocno},    {"idKeo", c.idKeo},
        {"idXeng", c.idXeng},     {"idSpeedTime", c.idSpeedTime}};
    // The count on entry is kept because out may already hold messages from other rules; only
    // those added by the loop below should end this check.
    const size_t before = out.count();
    for (const auto& [name, id] : ids) {
        if (id >= count) {
            out.add(files::kConfig, "",
                    field(name) + "names item " + std::to_string(id) + ", but the catalog ends at item " +
                        std::to_string(count - 1));
        }
    }
    if (out.count() != before) return;
    // Each rule below assumes the ones before it; the first broken one is the one to fix.
    if (c.idStarTA != 19 || c.idEndTA != 25) {
        out.add(files::kConfig, "",
                field(c.idStarTA != 19 ? "idStarTA" : "idEndTA") + "must be " +
                    (c.idStarTA != 19 ? "19" : "25") + ": the seven pens' feed bags are items 19 to 25");
        return;
    }
    // Pins the configured id to the constant. checkItems uses idCua for one price rule and
    // kFirstShopItem for the other, so different values would leave a gap or an overlap between
    // them.
    if (c.idCua != kFirstShopItem) {
        out.add(files::kConfig, "",
                field("idCua") + "must be 78: the tools start the shop's item tab, which begins at item 78");
        return;
    }
    const std::set<int> tools = {c.idCua, c.idThuocno, c.idKeo, c.idXeng};
    if (tools.size() != 4 || *tools.rbegin() != c.idCua + 3) {
        out.add(files::kConfig, "",
                field("idThuocno") +
                    "and \"idKeo\" and \"idXeng\" must be the three ids after \"idCua\", "
                    "one tool each");
        return;
    }
    // Fixes the size of the catalog as well: with idCua at 78 the pill must be item 82 and also
    // the last one, so the catalog has to hold exactly 83 items.
    if (c.idSpeedTime != c.idCua + 4 || c.idSpeedTime != count - 1) {
        out.add(files::kConfig, "",
                field("idSpeedTime") + "must be the last item (" + std::to_string(count - 1) +
                    ") and follow the four tools: the block from \"idCua\" ends with it");
        return;
    }
    // isFeedBag can be relied on here because the feed range was confirmed above. The ids left
    // over for the watering can are 18 and 26 to 77.
    if (c.idBinhtuoinuoc >= c.idCua || c.idBinhtuoinuoc <= kLastCrop || db.isFeedBag(c.idBinhtuoinuoc)) {
        out.add(files::kConfig, "",
                field("idBinhtuoinuoc") +
                    "must lie below \"idCua\" and be neither a crop (0 to 17) nor a feed bag");
    }
}

void checkItems(const ContentDatabase& db, ContentMessages& out) {
    // Maps each key to the first item that used it. emplace keeps the existing entry, so if items
    // 3, 8 and 9 share a key, both 8 and 9 are reported against item 3.
    std::map<std::string, int> keys;
    for (int id = 0; id < static_cast<int>(db.items.data.size()); ++id) {
        const NongSan& n = db.items.at(id);
        const std::string label = itemLabel(db, id);
        if (auto [it, fresh] = keys.emplace(n.key, id); !fresh) {
            out.add(files::kItems, label,
                    field("key") + "is already the key of item " + std::to_string(it->second));
        }
        // The id alone decides what is a crop, so growth pictures are required up to item 17 and
        // refused from item 18 on.
        const bool crop = id <= kLastCrop;
        if (crop && !n.caytrong) {
            out.add(files::kItems, label, field("caytrong") + "is missing: items 0 to 17 are crops");
        } else if (!crop && n.caytrong) {
            out.add(files::kItems, label, field("caytrong") + "must be absent: only items 0 to 17 are crops");
        }
        // Equal prices fail too: a seed bought at 5 needs a crop that sells for at least 6.
        if (crop && n.giamua >= n.giaban) {
            out.add(files::kItems, label,
                    field("giamua") + "(" + std::to_string(n.giamua) + ") must be below \"giaban\" (" +
                        std::to_string(n.giaban) + "): a seed must cost less than its crop sells for");
        }
        if (id < db.config.idCua && n.giaban < 1) {
            out.add(files::kItems, label,
                    field("giaban") + "must be above 0: orders pay for farm goods by it");
        }
        // This rule and the one above meet without overlap once idCua is 78: item 77 needs a
        // selling price, item 78 a buying price.
        if (id >= kFirstShopItem && n.giamua < 1) {
            out.add(
                files::kItems, label,
                field("giamua") + "must be a diamond price above 0: the item is sold in the shop's item tab");
        }
    }
}

void checkSeedBars(const ContentDatabase& db, ContentMessages& out) {
    // Leaves at once because the loop uses the same index for kSeedRanges and the code after it
    // reads bar 0; another number of bars could run past either.
    if (db.seedBars.size() != std::size(kSeedRanges)) {
        out.add(files::kSeedBars, "",
                field("bars") + "must hold three bars: \"odat\", \"odat2\" and \"odat3\"");
        return;
    }
    for (size_t b = 0; b < db.seedBars.size(); ++b) {
        const SeedBar& bar = db.seedBars[b];
        const SeedRange& range = kSeedRanges[b];
        const std::string label = indexLabel("bar", b);
        if (bar.tag != range.tag) {
            out.add(files::kSeedBars, label, field("tag") + "must be \"" + range.tag + "\"");
            continue;
        }
        const std::string span = std::to_string(range.first) + " to " + std::to_string(range.last);
        // Inclusive ends need the extra 1: items 7 to 12 take 6 buttons. A wrong count skips the
        // button loop, where one missing button would shift the ids after it.
        if (static_cast<int>(bar.buttons.size()) != range.last - range.first + 1) {
            out.add(files::kSeedBars, label, field("buttons") + "must hold one button per item " + span);
            continue;
        }
        for (size_t i = 0; i < bar.buttons.size(); ++i) {
            const int expected = range.first + static_cast<int>(i);
            if (bar.buttons[i].idhatgiong != expected) {
                out.add(files::kSeedBars, label + " " + indexLabel("button", i),
                        field("idhatgiong") + "must be " + std::to_string(expected) + ": bar \"" + range.tag +
                            "\" holds items " + span + " in id order");
                break;  // the buttons after a misplaced one are misplaced with it
            }
        }
    }
    // Bar 0 may still be empty at this point, since a wrong button count is reported above without
    // leaving the function.
    if (!db.seedBars[0].buttons.empty() && db.seedBars[0].buttons[0].levelUnlock != 1) {
        out.add(files::kSeedBars, "bar 0 button 0",
                field("levelUnlock") + "must be 1: the first seed of a bar is always open");
    }
}

void checkLevels(const ContentDatabase& db, ContentMessages& out) {
    // Level numbers index the table directly and 0 counts, so a maxLevel of 50 needs 51 entries. A
    // longer table is accepted.
    const int needed = db.config.maxLevel + 1;
    if (static_cast<int>(db.levels.data.size()) < needed) {
        out.add(files::kLevels, "",
                field("data") + "must hold an entry for every level from 0 to " +
                    std::to_string(db.config.maxLevel) + " (found " + std::to_string(db.levels.data.size()) +
                    ")");
    }
    for (size_t i = 0; i < db.levels.data.size(); ++i) {
        const size_t shown = db.levels.data[i].icons.size();
        if (static_cast<int>(shown) > db.config.levelRewardSlots) {
            out.add(files::kLevels, indexLabel("level", i),
                    field("icons") + "holds " + std::to_string(shown) +
                        " pictures, but the level-up dialog has " +
                        std::to_string(db.config.levelRewardSlots) + " slots");
        }
    }
    // A level icon may only repeat a picture that other content already uses, so the set is filled
    // from the general list and the icons are then looked up in it. Adding the level icons to that
    // set would make the test pass for whatever they name.
    std::set<std::string> known;
    for (const SpriteReference& r : listSpriteReferences(db)) known.insert(r.sprite);
    for (const SpriteReference& r : listLevelIconReferences(db)) {
        if (!known.count(r.sprite)) {
            out.add(r.file, r.entry,
                    field("icons") + "names \"" + r.sprite +
                        "\", which is no picture of an item, building, pet, decoration, fence "
                        "or road");
        }
    }
}

void checkAchievements(const ContentDatabase& db, ContentMessages& out) {
    for (size_t a = 0; a < db.achievements.data.size(); ++a) {
        const Thanhtich& t = db.achievements.data[a];
        const std::string label = keyedLabel("achievement", a, t.nameE);
        if (t.itemOrders.empty()) {
            out.add(files::kAchievements, label,
                    field("itemOrders") +
                        "must hold at least one line: an achievement's "
                        "total must be above 0");
        }
        // Does nothing for an empty list, which was reported above. The item and the amount are
        // tested separately, so one line can give two messages.
        for (size_t j = 0; j < t.itemOrders.size(); ++j) {
            const ItemOrder& line = t.itemOrders[j];
            const std::string lineLabel = label + " " + indexLabel("line", j);
            if (!db.items.has(line.idVatphams)) {
                out.add(files::kAchievements, lineLabel,
                        field("idVatphams") + "names item " + std::to_string(line.idVatphams) +
                            ", which is not in the catalog");
            }
            if (line.soluong < 1) {
                out.add(files::kAchievements, lineLabel, field("soluong") + "must be above 0");
            }
        }
    }
}

// Works with isOrderable to leave item 0 as the single thing an order can ask for at level 1. The
// first test makes sure it is unlocked by then, the loop that no other orderable item is.
void checkFirstOrders(const ContentDatabase& db, ContentMessages& out) {
    if (db.items.has(0) && db.items.at(0).levelUnlock != 1) {
        out.add(
            files::kItems, itemLabel(db, 0),
            field("levelUnlock") + "must be 1: the first orders ask for item 0, which the tutorial harvests");
    }
    for (int id = 1; id < static_cast<int>(db.items.data.size()); ++id) {
        // An unlock level of 0 is refused like 1, since such an item would be open at level 1 as
        // well. Tools and the watering can may unlock early because orders don't ask for them.
        if (isOrderable(db, id) && db.items.at(id).levelUnlock <= 1) {
            out.add(files::kItems, itemLabel(db, id),
                    field("levelUnlock") +
                        "must be above 1: at level 1 orders may ask only for item 0, so that "
                        "the tutorial's first order can be delivered");
        }
    }
}

}  // namespace game
