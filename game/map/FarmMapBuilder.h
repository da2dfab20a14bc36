#pragma once
// Builds the farm map from the content (content/map.json and content/lockedareas.json) when the
// play scene wakes: the camera's first view, the placement grid's cells, the fixed main house and
// pet house, the pet's place, and the locked map areas with their fog and rubbish. Each piece comes
// from its template (content/prefabs/map_*.json) placed where the content says. It then hands the
// game manager the map's containers and templates that the scene left empty.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace game {

struct ContentDatabase;

class FarmMapBuilder : public platform::Component {
public:
    const char* typeName() const override { return "FarmMapBuilder"; }
    void fields(platform::FieldVisitor& v) override;

    using Object = platform::Ref<platform::GameObject>;
    Object grounds, houses, petPlace, lockmaps, fogs;
    Object cvPhamap, objVatpham, dialogVatpham;
    std::vector<std::string> spVatpham;  // tool pictures by tool kind

    // Gives the game manager the map's pieces it does not hold yet.
    void linkHub() const;

protected:
    void awake() override;
    void start() override;

private:
    void build(const ContentDatabase& db);
    void buildGrid(const ContentDatabase& db);
    void buildHouses(const ContentDatabase& db);
    void buildAreas(const ContentDatabase& db);
    // One piece from its definition (a template and what differs), under `parent`.
    platform::GameObject* buildPiece(const nlohmann::json& def, platform::GameObject* parent);
};

}  // namespace game
