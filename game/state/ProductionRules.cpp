/*
 * Checks the producers and shop lists of a loaded ContentDatabase and adds a message for each
 * broken rule it finds, leaving the database unchanged. The checks keep their sets and maps local,
 * so they can run in any order; that order only sets the order of the messages. Within a check, a
 * test that later lookups depend on comes first, and a failure there skips them. Prices of ids in
 * the product range are read without asking whether the item exists, so the catalog must already
 * hold those items. Some faults are left to one check on purpose, so that a single mistake is not
 * reported twice.
 */
#include "game/state/ProductionRules.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/state/CatalogRules.h"
#include "game/state/ContentFiles.h"
#include "game/state/ContentLabels.h"
#include "game/state/ObjectTags.h"

namespace game {

namespace files = content_files;

namespace {

// Each name is exactly ten characters long because starterFeedOf compares it with a ten-character
// prefix; a longer or shorter name here would match no full-length pen name.
constexpr std::pair<const char*, int> kStarterFeed[] = {
    {"1.chuongga", 19}, {"2.chuonglo", 20}, {"4.chuongbo", 21}, {"7.chuongcu", 22},
    {"11.chuongg", 23}, {"13.chuongd", 24}, {"15.chuongb", 25}};
// Compared with an animal's "nameE" as whole strings, so case and spaces count: "Brown beef"
// passes, "brown beef" does not.
constexpr const char* kAnimalVoices[] = {"Chicken", "Pig", "Cows", "Sheep", "Broiler", "Goat", "Brown beef"};

// The tutorial's start: 1000 gold and 30 gems, of which the first locked plot takes 20 and 1.
constexpr int kTutorialGold = 1000 - 20 - 80;  // keeps 80 gold for the seeds planted on the way
constexpr int kTutorialGems = 30 - 1;
// Wheat the player surely holds when the tutorial asks for feed: 3 given, 3 harvested, 1 ordered.
constexpr int kTutorialWheat = 5;

// Ends in a space, so the rest of the message can be appended directly.
std::string field(const char* name) { return std::string("field \"") + name + "\" "; }
std::string str(int n) { return std::to_string(n); }

// An id outside the catalog gives just the number, so a message can still name it.
std::string itemName(const ContentDatabase& db, int id) {
    return "item " + str(id) + (db.items.has(id) ? " \"" + db.items.at(id).key + "\"" : std::string());
}

// Both ends count as products.
bool isProductId(int id) { return id >= kFirstProduct && id <= kLastProduct; }

// The label is built before "idsp" has been checked, so an unknown product leaves the key part
// empty instead of being looked up.
std::string recipeLabel(const FactoryRecord& f, size_t i, const ContentDatabase& db) {
    const int id = f.recipes[i].idsp;
    return namedLabel("factory", f.key) + " " +
           keyedLabel("recipe", i, db.items.has(id) ? db.items.at(id).key : std::string());
}

// In 64 bits: prices are any 32-bit value a file may hold.
long long ingredientValue(const ContentDatabase& db, const RecipeRecord& r) {
    // The value of one batch's ingredients: 3 units at 10 gold and 2 at 4 gold give 38. Lines
    // without a quantity and unknown items add nothing. The price is widened before the
    // multiplication, so the product itself is computed in 64 bits.
    long long sum = 0;
    for (const ItemOrder& line : r.itemNedd) {
        if (line.soluong > 0 && db.items.has(line.idVatphams))
            sum += static_cast<long long>(db.items.at(line.idVatphams).giaban) * line.soluong;
    }
    return sum;
}

// The early tests return at the first failure because the later ones need their result; the worth
// and level tests at the end are independent and may both report. `makers` is shared by the
// recipes of all factories, which is how a product made in two different factories is noticed.
void checkRecipe(const ContentDatabase& db, const FactoryRecord& f, size_t i,
                 std::map<int, std::string>& makers, ContentMessages& out) {
    const RecipeRecord& r = f.recipes[i];
    const std::string label = recipeLabel(f, i, db);
    // Has to stand first: further down the price of r.idsp is looked up with no test that the item
    // exists.
    if (!isProductId(r.idsp) || r.idsp == db.config.idBinhtuoinuoc) {
        out.add(files::kFactories, label,
                field("idsp") +
                    "must name a product: an item from 18 to 76, not the "
                    "watering can");
        return;
    }
    // emplace keeps the earlier entry, so the message on the second recipe names the first one as
    // the maker. A recipe that fails a later test still holds its product in the map.
    if (auto [it, fresh] = makers.emplace(r.idsp, label); !fresh) {
        out.add(files::kFactories, label,
                field("idsp") + "makes " + itemName(db, r.idsp) + ", which " + it->second + " already makes");
        return;
    }
    bool anyLine = false;
    for (size_t j = 0; j < r.itemNedd.size(); ++j) {
        const ItemOrder& line = r.itemNedd[j];
        // A quantity of 0 or less marks an unused slot, and its item id is ignored. A recipe with
        // one ingredient simply leaves the other slots of the fixed-size array at 0.
        if (line.soluong <= 0) continue;
        anyLine = true;
        // Items from idCua upwards are refused as ingredients even though the catalog has them.
        if (!db.items.has(line.idVatphams) || line.idVatphams >= db.config.idCua) {
            out.add(files::kFactories, label + " " + indexLabel("line", j),
                    field("idVatphams") + "names item " + str(line.idVatphams) +
                        ", which is no farm good of the "
                        "catalog");
            return;
        }
        // A recipe that consumes its own product could not be started by a player who has none of
        // it yet.
        if (line.idVatphams == r.idsp) {
            out.add(files::kFactories, label + " " + indexLabel("line", j),
                    field("idVatphams") + "names the recipe's own product");
            return;
        }
    }
    // Without this test an empty recipe would pass the price test below, since its ingredients are
    // worth 0.
    if (!anyLine) {
        out.add(files::kFactories, label,
                field("itemNedd") + "must hold at least one line with a quantity above 0");
        return;
    }
    const long long worthIn = ingredientValue(db, r);
    // The whole batch is compared, not one unit. With ingredients worth 40 gold, a product at 10
    // gold in batches of 4 also comes to 40 and is reported, because equal worth is not enough; at
    // 11 gold it comes to 44 and passes.
    const long long worthOut = static_cast<long long>(db.items.at(r.idsp).giaban) * db.batchSize(r.idsp);
    if (worthOut <= worthIn) {
        out.add(files::kFactories, label,
                "the ingredients sell for " + std::to_string(worthIn) +
                    " gold but one batch of the product only for " + std::to_string(worthOut) +
                    ": a factory good must be worth more than its ingredients");
    }
    // A factory without a building entry has no unlock level to compare with and is passed over;
    // checkShop looks for factories that are not sold.
    const ObjShop* shop = db.building(f.key);
    if (shop && r.levelUnlock < shop->levelUnlock) {
        out.add(files::kFactories, label,
                field("levelUnlock") + "(" + str(r.levelUnlock) +
                    ") must not be below the factory's own unlock level (" + str(shop->levelUnlock) + ")");
    }
}

}  // namespace

// Works on the first ten characters only, so whatever follows them in the object name does not
// matter: "11.chuongga" is cut to "11.chuongg" and gives 23. A name shorter than ten characters is
// compared as it is and ends in -1.
int starterFeedOf(const std::string& penName) {
    const std::string prefix = penName.substr(0, 10);
    for (const auto& [name, id] : kStarterFeed) {
        if (prefix == name) return id;
    }
    return -1;
}

// Tags, keys and panel numbers must each be unique among the factories; the second user of a value
// gets the message. Recipes are checked even when the factory's own fields failed, so one run
// shows both kinds of fault.
void checkFactories(const ContentDatabase& db, ContentMessages& out) {
    std::set<std::string> tags, keys;
    std::set<int> panels;
    std::map<int, std::string> makers;
    for (size_t i = 0; i < db.factories.factories.size(); ++i) {
        const FactoryRecord& f = db.factories.factories[i];
        const std::string label = keyedLabel("factory", i, f.key);
        // An unknown tag is not entered in `tags`, so two factories with the same wrong tag each
        // get this message and not the one about duplicates.
        if (!isFactoryTag(f.tag)) {
            out.add(files::kFactories, label,
                    field("tag") + "\"" + f.tag + "\" is none of the nine factory tags");
        } else if (!tags.insert(f.tag).second) {
            out.add(files::kFactories, label,
                    field("tag") + "\"" + f.tag + "\" is already the tag of another factory");
        }
        if (!keys.insert(f.key).second) out.add(files::kFactories, label, field("key") + "is used twice");
        if (!panels.insert(f.idPanelNhamay).second) {
            out.add(files::kFactories, label,
                    field("idPanelNhamay") + "is already the panel of another factory");
        }
        for (size_t r = 0; r < f.recipes.size(); ++r) checkRecipe(db, f, r, makers, out);
    }
}

// A pen's feed is stated three times, by its name, by "idtuita" and by each animal's "idthucan",
// and the three must agree. Pens are also kept to one feed each.
void checkPens(const ContentDatabase& db, ContentMessages& out) {
    std::set<std::string> keys;
    std::map<int, std::string> feeds;
    for (size_t i = 0; i < db.pens.size(); ++i) {
        const PenRecord& p = db.pens[i];
        const std::string label = keyedLabel("pen", i, p.key);
        if (!keys.insert(p.key).second) out.add(files::kPens, label, field("key") + "is used twice");
        const int starter = starterFeedOf(p.name);
        // The steps build on each other: the name must yield a feed, "idtuita" must equal it, and
        // only then is the feed entered as taken. A name starting "2.chuonglo" therefore needs
        // "idtuita" 20, and a second such pen is reported as sharing the feed.
        if (starter < 0) {
            out.add(files::kPens, label,
                    field("name") +
                        "must begin with one of \"1.chuongga\", \"2.chuonglo\", "
                        "\"4.chuongbo\", \"7.chuongcu\", \"11.chuongg\", "
                        "\"13.chuongd\", \"15.chuongb\": it picks the starter feed");
        } else if (starter != p.idtuita) {
            out.add(files::kPens, label,
                    field("name") + "\"" + p.name + "\" gives the starter feed " + str(starter) +
                        ", but the pen eats \"idtuita\" " + str(p.idtuita));
        } else if (auto [it, fresh] = feeds.emplace(starter, p.key); !fresh) {
            out.add(files::kPens, label,
                    field("idtuita") + "is already the feed of pen \"" + it->second + "\"");
        }
        if (p.convat.size() != 3 && p.convat.size() != 4) {
            out.add(files::kPens, label, field("convat") + "must hold 3 or 4 animals");
        }
        // Started anew for each pen: animal ids must differ within a pen but may recur in another.
        std::set<int> ids;
        for (size_t j = 0; j < p.convat.size(); ++j) {
            const AnimalRecord& a = p.convat[j];
            const std::string animal = label + " " + indexLabel("animal", j);
            if (!ids.insert(a.idConvat).second) {
                out.add(files::kPens, animal,
                        field("idConvat") + "is already used by another animal of the pen");
            }
            if (a.idthucan != p.idtuita) {
                out.add(files::kPens, animal, field("idthucan") + "must be the pen's feed " + str(p.idtuita));
            }
            // The order matters: the animal's product is looked up only after its id is known to
            // lie in the product range, while the feed id may be any number and needs the has()
            // test. Equal prices are reported too, so a product at 12 gold fails against a feed at
            // 12.
            if (!isProductId(a.idSP) || db.isFeedBag(a.idSP)) {
                out.add(
                    files::kPens, animal,
                    field("idSP") + "must name an animal product: an item from 18 to 76 that is no feed bag");
            } else if (db.items.has(p.idtuita) &&
                       db.items.at(a.idSP).giaban <= db.items.at(p.idtuita).giaban) {
                out.add(files::kPens, animal,
                        field("idSP") + itemName(db, a.idSP) + " must sell for more than its feed");
            }
            if (std::find(std::begin(kAnimalVoices), std::end(kAnimalVoices), a.nameE) ==
                std::end(kAnimalVoices)) {
                out.add(files::kPens, animal, field("nameE") + "\"" + a.nameE + "\" has no animal sound");
            }
        }
    }
}

void checkPetsAndWell(const ContentDatabase& db, ContentMessages& out) {
    for (size_t i = 0; i < db.pets.size(); ++i) {
        const PetRecord& p = db.pets[i];
        const std::string label = keyedLabel("pet", i, p.key);
        int place = -1;
        // There is no break, so if a pet is listed twice the later position counts.
        for (size_t s = 0; s < db.shop.objPes.size(); ++s) {
            if (db.shop.objPes[s].obj == p.key) place = static_cast<int>(s);
        }
        if (place < 0) {
            out.add(files::kPets, label, "is not sold: add it to \"objPes\" in shop.json");
        } else if (p.idconvat != place) {
            out.add(files::kPets, label,
                    field("idconvat") + "must be " + str(place) +
                        ": pets are numbered by their place in the shop's list \"objPes\"");
        } else if (p.idconvat > 5) {
            // Reached only when the id equals the list position, so this reports pets sold at
            // position 6 or later.
            out.add(files::kPets, label,
                    field("idconvat") + "must lie from 0 to 5: other pets give no reward");
        }
    }
    if (db.well.tag != "gieng") out.add(files::kWell, "well", field("tag") + "must be \"gieng\"");
    if (db.well.idSp != db.config.idBinhtuoinuoc) {
        out.add(files::kWell, "well",
                field("idSp") + "must be the watering can " + str(db.config.idBinhtuoinuoc));
    }
}

// Compares the shop with the records in both directions: entries must name something that exists,
// and factories, pens and the well must be listed. For pets only the entries are checked here;
// checkPetsAndWell does the reverse.
void checkShop(const ContentDatabase& db, ContentMessages& out) {
    std::set<std::string> listed;
    bool unknownEntry = false;
    for (size_t i = 0; i < db.shop.objNha.size(); ++i) {
        const ObjShop& e = db.shop.objNha[i];
        const std::string label = keyedLabel("objNha entry", i, e.obj);
        const FactoryRecord* f = db.factory(e.obj);
        // The expected tag comes from the record the entry names: a factory brings its own, while
        // a pen or the well has a fixed one.
        std::string tag = f                      ? f->tag
                          : db.pen(e.obj)        ? std::string(object_tag::kChuong)
                          : e.obj == db.well.key ? std::string(object_tag::kGieng)
                                                 : "";
        if (tag.empty()) {
            out.add(files::kShop, label, field("obj") + "names no factory, pen or well");
            // A factory whose own tag is unknown is skipped in the tag comparison, since
            // checkFactories already reports that tag and the shop entry cannot be judged by it.
            unknownEntry = true;
        } else if (tag != e.tag && (!f || isFactoryTag(f->tag))) {
            out.add(files::kShop, label, field("tag") + "must be \"" + tag + "\"");
        }
        if (!listed.insert(e.obj).second) out.add(files::kShop, label, field("obj") + "is listed twice");
    }
    // Must be called only after the loop above has finished, because it reads the complete
    // `listed` set and the final `unknownEntry`.
    auto requireListed = [&](const std::string& key, const char* file, const std::string& label) {
        // A misspelt entry has been reported already; the building it meant is not missing as well.
        if (!unknownEntry && !listed.count(key))
            out.add(file, label, "is not sold: add it to \"objNha\" in shop.json");
    };
    for (size_t i = 0; i < db.factories.factories.size(); ++i) {
        requireListed(db.factories.factories[i].key, files::kFactories,
                      keyedLabel("factory", i, db.factories.factories[i].key));
    }
    for (size_t i = 0; i < db.pens.size(); ++i)
        requireListed(db.pens[i].key, files::kPens, keyedLabel("pen", i, db.pens[i].key));
    requireListed(db.well.key, files::kWell, "well");

    for (size_t i = 0; i < db.shop.objPes.size(); ++i) {
        if (!db.pet(db.shop.objPes[i].obj)) {
            out.add(files::kShop, keyedLabel("objPes entry", i, db.shop.objPes[i].obj),
                    field("obj") + "names no pet");
        }
    }
    const std::pair<const char*, const std::vector<ObjShop>*> goldOnly[] = {
        {"objTrangtri", &db.shop.objTrangtri}, {"objWall", &db.shop.objWall}, {"objRoad", &db.shop.objRoad}};
    for (const auto& [name, list] : goldOnly) {
        for (size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i].gem != 0) {
                out.add(files::kShop, keyedLabel(std::string(name) + " entry", i, (*list)[i].obj),
                        field("gem") + "must be 0: decorations, fences and roads are bought with gold only");
            }
        }
    }
    // The size is compared first, then each entry until one is wrong; the list gets one message
    // however many entries are off. With 81 items and a first shop item of 78, the tab must read
    // 78, 79, 80.
    const int count = static_cast<int>(db.items.data.size());
    bool tabOk = static_cast<int>(db.shop.itemTab.size()) == count - kFirstShopItem;
    for (size_t i = 0; tabOk && i < db.shop.itemTab.size(); ++i)
        tabOk = db.shop.itemTab[i] == kFirstShopItem + static_cast<int>(i);
    if (!tabOk) {
        out.add(files::kShop, "",
                field("itemTab") + "must list items " + str(kFirstShopItem) + " to " + str(count - 1) +
                    " in order: button n of the tab is item 78 + n");
    }
}

// Follows the tutorial's purchases: the feed mill, the feed it makes, then the chicken coop, and
// last the cost of both buildings. A missing or late building ends the check, because the later
// steps read its shop entry.
void checkTutorialPath(const ContentDatabase& db, ContentMessages& out) {
    const FactoryRecord* mill = nullptr;
    for (const FactoryRecord& f : db.factories.factories) {
        if (f.tag == object_tag::kMaythucan) mill = &f;
    }
    const ObjShop* millShop = mill ? db.building(mill->key) : nullptr;
    if (!millShop || millShop->levelUnlock > 2) {
        // With no feed mill at all there is no entry to name, so the label stays empty.
        out.add(files::kShop, mill ? namedLabel("objNha entry", mill->key) : std::string(),
                field("levelUnlock") +
                    "of the feed mill (tag \"maythucan\") must be 2 or less: the tutorial builds "
                    "it at level 2");
        return;
    }
    const FactoryRecord* maker = nullptr;
    // recipeFor also hands back the factory holding the recipe, so that it can be compared with
    // the mill below.
    const RecipeRecord* feed = db.recipeFor(db.config.idStarTA, &maker);
    int wheat = 0;
    bool onlyWheat = feed != nullptr;
    // Without a recipe the loop walks a default array; `onlyWheat` is already false then, and the
    // test below reports the missing recipe.
    for (const ItemOrder& line : feed ? feed->itemNedd : std::array<ItemOrder, 3>{}) {
        if (line.soluong <= 0) continue;
        onlyWheat = onlyWheat && line.idVatphams == 0;
        wheat += line.soluong;
    }
    // Quantities are summed over the lines, so 2 and 3 of item 0 make 5 and pass, while 6 fails.
    // There is no return here: the coop and the cost can still be judged.
    if (maker != mill || !feed || feed->levelUnlock > 3 || !onlyWheat || wheat > kTutorialWheat) {
        out.add(files::kFactories, namedLabel("factory", mill->key),
                "must make item " + str(db.config.idStarTA) + " from at most " + str(kTutorialWheat) +
                    " of item 0 by level 3: the tutorial's player holds only that when asked to make feed");
    }
    const ObjShop* coop = nullptr;
    // The coop is found by the feed its name yields, not by its key, so renaming the key does not
    // affect the search.
    for (const PenRecord& p : db.pens) {
        if (starterFeedOf(p.name) == db.config.idStarTA) coop = db.building(p.key);
    }
    if (!coop || coop->levelUnlock > 3) {
        out.add(files::kShop, coop ? namedLabel("objNha entry", coop->obj) : std::string(),
                field("levelUnlock") +
                    "of the chicken coop (\"1.chuongga\") must be 3 or less: the tutorial builds it "
                    "at level 3");
        return;
    }
    // The limits work out at 900 gold and 29 gems for both buildings together: 400 and 500 gold
    // pass, 400 and 501 do not.
    if (millShop->coint + coop->coint > kTutorialGold || millShop->gem + coop->gem > kTutorialGems) {
        out.add(files::kShop, namedLabel("objNha entry", coop->obj),
                field("coint") +
                    "and \"gem\" of the feed mill and the chicken coop together must stay within " +
                    str(kTutorialGold) + " gold and " + str(kTutorialGems) + " gems: the tutorial buys both");
    }
}

}  // namespace game
