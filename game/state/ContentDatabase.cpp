/*
 * Fills a ContentDatabase from the folder's JSON files, checks it and answers lookups on it.
 * Control runs from loadContent through readTables to validate, and all of them report into one
 * ContentMessages. Rules run only if reading left no message, and each stage of rules only if the
 * one before it left none. The lookups scan the tables in order and return pointers into them,
 * which stay valid only while those tables are neither changed nor destroyed.
 */
#include "game/state/ContentDatabase.h"

#include "game/state/BuildingReader.h"
#include "game/state/CatalogReader.h"
#include "game/state/CatalogRules.h"
#include "game/state/ContentFiles.h"
#include "game/state/MapReader.h"
#include "game/state/MapRules.h"
#include "game/state/OrderReachability.h"
#include "game/state/ProductionRules.h"
#include "game/state/SavedKeyRules.h"
#include "platform/data/JsonFile.h"

namespace game {

namespace files = content_files;

namespace {

// Returns the first match, so a later entry with the same key can't be reached this way.
template <typename T>
const T* findByKey(const std::vector<T>& list, const std::string& key) {
    for (const T& e : list) {
        if (e.key == key) return &e;
    }
    return nullptr;
}

void readTables(ContentMessages& out, ContentDatabase& db) {
    using Reader = void (*)(const nlohmann::json&, ContentMessages&, ContentDatabase&);
    // Each reader is handed just its own table, so no reader can depend on another having run; the
    // order here only sets the order of the messages. The lambdas capture nothing, which is what
    // lets them convert to plain function pointers.
    const std::pair<const char*, Reader> tables[] = {
        {files::kConfig, [](auto& j, auto& o, auto& d) { readConfig(j, o, d.config); }},
        {files::kItems, [](auto& j, auto& o, auto& d) { readItems(j, o, d.items); }},
        {files::kSeedBars, [](auto& j, auto& o, auto& d) { readSeedBars(j, o, d.seedBars); }},
        {files::kLevels, [](auto& j, auto& o, auto& d) { readLevels(j, o, d.levels); }},
        {files::kAchievements, [](auto& j, auto& o, auto& d) { readAchievements(j, o, d.achievements); }},
        {files::kFactories, [](auto& j, auto& o, auto& d) { readFactories(j, o, d.factories); }},
        {files::kPens, [](auto& j, auto& o, auto& d) { readPens(j, o, d.pens); }},
        {files::kPets, [](auto& j, auto& o, auto& d) { readPets(j, o, d.pets); }},
        {files::kWell, [](auto& j, auto& o, auto& d) { readWell(j, o, d.well); }},
        {files::kShop, [](auto& j, auto& o, auto& d) { readShop(j, o, d.shop); }},
        {files::kLockedPlots, [](auto& j, auto& o, auto& d) { readLockedPlots(j, o, d.plotGroups); }},
        {files::kMap, [](auto& j, auto& o, auto& d) { readMap(j, o, d.map); }},
        {files::kLockedAreas, [](auto& j, auto& o, auto& d) { readLockedAreas(j, o, d.lockedAreas); }},
        {files::kBalloon, [](auto& j, auto& o, auto& d) { readBalloon(j, o, d.balloon); }},
        {files::kDailyRewards, [](auto& j, auto& o, auto& d) { readDailyRewards(j, o, d.dailyRewards); }},
    };
    for (const auto& [file, read] : tables) {
        std::string error;
        // A file that can't be read adds its error and the loop goes on, so one run reports the
        // trouble in all the tables.
        if (std::optional<nlohmann::json> doc = platform::readJsonFile(out.path(file), error))
            read(*doc, out, db);
        else
            out.addLine(std::move(error));
    }
}

// Rules run in stages: a later stage reads ids and references that the earlier one vouches for,
// so one broken entry gives one message instead of a cascade.
void validate(const ContentDatabase& db, ContentMessages& out) {
    using Rule = void (*)(const ContentDatabase&, ContentMessages&);
    // A new rule belongs in a stage after the ones whose results it relies on. Rules within one
    // stage must not rely on each other, because they all run even when an earlier one has
    // reported.
    const std::vector<std::vector<Rule>> stages = {
        {checkIdLayout},
        {checkItems, checkSeedBars, checkAchievements, checkFirstOrders, checkPlots, checkHouses,
         checkLockedAreas, checkBalloon, checkFactories, checkPens, checkPetsAndWell, checkShop},
        {checkLevels, checkTutorialPath},
        {checkOrderReachability},
        {checkSavedKeys},
    };
    for (const std::vector<Rule>& stage : stages) {
        for (Rule rule : stage) rule(db, out);
        // Looks at the total count, which works because loadContent calls this only while there
        // are no messages.
        if (out.count() > 0) return;
    }
}

}  // namespace

const FactoryRecord* ContentDatabase::factory(const std::string& key) const {
    return findByKey(factories.factories, key);
}
const PenRecord* ContentDatabase::pen(const std::string& key) const { return findByKey(pens, key); }
const PetRecord* ContentDatabase::pet(const std::string& key) const { return findByKey(pets, key); }

const ObjShop* ContentDatabase::building(const std::string& key) const {
    for (const ObjShop& e : shop.objNha) {
        if (e.obj == key) return &e;
    }
    return nullptr;
}

const PlotGroup* ContentDatabase::plotGroup(const std::string& nameLodat) const {
    for (const PlotGroup& g : plotGroups) {
        if (g.nameLodat == nameLodat) return &g;
    }
    return nullptr;
}

// Factories are searched in table order and the first recipe for the item wins. maker is optional,
// but when given it is written on failure too, so the caller never keeps an older pointer.
const RecipeRecord* ContentDatabase::recipeFor(int itemId, const FactoryRecord** maker) const {
    for (const FactoryRecord& f : factories.factories) {
        for (const RecipeRecord& r : f.recipes) {
            if (r.idsp != itemId) continue;
            if (maker) *maker = &f;
            return &r;
        }
    }
    if (maker) *maker = nullptr;
    return nullptr;
}

ContentLoadResult loadContent(const std::filesystem::path& folder) {
    ContentMessages out(folder);
    ContentLoadResult result;
    readTables(out, result.content);
    // A table whose file failed to load is still as constructed, and rules run on it would blame
    // entries for what is really a reading error.
    if (out.count() == 0) validate(result.content, out);
    // The content is returned even when there are messages, so callers have to test ok() before
    // using it.
    result.messages = out.take();
    return result;
}

}  // namespace game
