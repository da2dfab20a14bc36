#pragma once
// Every content table of the game, loaded from a content folder and checked together.
//
//   ContentLoadResult r = loadContent("content");
//   if (!r.ok()) for (auto& m : r.messages) print(m);   // one line per problem
//   const NongSan& wheat = r.content.items.at(0);
#include <filesystem>
#include <string>
#include <vector>

#include "game/state/BalloonSetup.h"
#include "game/state/ContentConfig.h"
#include "game/state/DailyRewards.h"
#include "game/state/DataLevel.h"
#include "game/state/DataNongSan.h"
#include "game/state/DataThanhtich.h"
#include "game/state/FactoryRecord.h"
#include "game/state/LockedArea.h"
#include "game/state/MapLayout.h"
#include "game/state/PenRecord.h"
#include "game/state/PetRecord.h"
#include "game/state/PlotGroup.h"
#include "game/state/SeedBar.h"
#include "game/state/ShopCatalog.h"
#include "game/state/WellRecord.h"

namespace game {

struct ContentDatabase {
    ContentConfig config;
    DataNongSan items;
    DataLevel levels;
    DataThanhtich achievements;
    std::vector<SeedBar> seedBars;  // "odat", "odat2", "odat3"
    FactoryTable factories;
    std::vector<PenRecord> pens;
    std::vector<PetRecord> pets;
    WellRecord well;
    ShopCatalog shop;
    std::vector<PlotGroup> plotGroups;  // "Odat dat", "Odat dat 1", "Odat dat 2"
    MapLayout map;
    std::vector<LockedArea> lockedAreas;
    BalloonSetup balloon;
    DailyRewards dailyRewards;

    // Lookups by key; nullptr when absent.
    const FactoryRecord* factory(const std::string& key) const;
    const PenRecord* pen(const std::string& key) const;
    const PetRecord* pet(const std::string& key) const;
    const ObjShop* building(const std::string& key) const;  // entry of objNha
    const PlotGroup* plotGroup(const std::string& nameLodat) const;
    // The recipe making an item, and its factory; nullptr when no factory makes it.
    const RecipeRecord* recipeFor(int itemId, const FactoryRecord** maker = nullptr) const;
    bool isFeedBag(int itemId) const { return itemId >= config.idStarTA && itemId <= config.idEndTA; }
    // Units one finished batch of an item puts into the warehouse.
    int batchSize(int itemId) const { return isFeedBag(itemId) ? factories.batchOfFeed : 1; }
};

struct ContentLoadResult {
    ContentDatabase content;
    std::vector<std::string> messages;  // empty when the content is sound
    bool ok() const { return messages.empty(); }
};

// Loads every table of the folder and runs every rule that does not need the art.
ContentLoadResult loadContent(const std::filesystem::path& folder);

}  // namespace game
