#pragma once
// Reads the factories with their recipes, the pens with their animals, the pets, the well and the
// shop lists.
#include <nlohmann/json.hpp>

#include "game/state/ContentDatabase.h"
#include "game/state/ContentMessages.h"

namespace game {

void readFactories(const nlohmann::json& doc, ContentMessages& out, FactoryTable& table);
void readPens(const nlohmann::json& doc, ContentMessages& out, std::vector<PenRecord>& pens);
void readPets(const nlohmann::json& doc, ContentMessages& out, std::vector<PetRecord>& pets);
void readWell(const nlohmann::json& doc, ContentMessages& out, WellRecord& well);
void readShop(const nlohmann::json& doc, ContentMessages& out, ShopCatalog& shop);

}  // namespace game
