/*
 * Starts the headless game past the tutorial and gives factory tests their shared steps. Saved
 * ints go in first, a restart makes the game read them, and a building is then placed and restored
 * from its records. A building placed before a restart has to be placed again afterwards. The
 * remaining helpers run script lines, collect log lines about factories and build selector paths
 * into the factory dialog.
 */
#include "FactoryFarm.h"

#include <nlohmann/json.hpp>

#include "platform/scene/SceneSerializer.h"

namespace game::test {

namespace {

platform::HeadlessGameDef factoryDef(const std::string& language) {
    platform::HeadlessGameDef def;
    def.registerGame = [](platform::Engine& engine) {
        registerGame(engine);
        engine.components().add<NewPurchase>("NewPurchase");
    };
    def.startScene = "GamePlay";
    def.language = language;
    return def;
}

}  // namespace

FactoryFarm::FactoryFarm(const Saved& saved, const std::string& language) : game(factoryDef(language)) {
    game.frames(2);
    Saved first{{"huongdan", 1}, {"buochuongdan", 0}, {"daygame62026", 15}, {"level", 20}};
    // The caller's entries go after the defaults and are written in order, so a later {"level", 5}
    // replaces the 20.
    first.insert(first.end(), saved.begin(), saved.end());
    restartWith(first);
}

void FactoryFarm::restartWith(const Saved& saved) {
    for (const auto& [key, value] : saved) game.prefs().setInt(key, value);
    game.restart();
    game.wait(kCoverSeconds);
}

platform::GameObject* FactoryFarm::place(const std::string& key, int cell, bool newPurchase) {
    platform::Scene& scene = *game.scene();
    platform::GameObject* grid = gm().tfLuoi.get();
    platform::GameObject* at = grid && cell < grid->childCount() ? grid->child(cell) : nullptr;
    EXPECT_TRUE(at) << "no grid cell " << cell;
    nlohmann::json def{{"prefab", key}};
    if (newPurchase) def["components"] = nlohmann::json::array({{{"type", "NewPurchase"}}});
    std::vector<std::string> errors;
    platform::GameObject* o =
        platform::SceneSerializer::build(scene, def, gm().tfNhamay.get(), "test " + key, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    if (!o) return nullptr;
    if (at) o->setPosition(at->position());
    // A new purchase has no cell yet, so only a restored copy is bound to one and takes up its
    // saved records.
    if (!newPurchase)
        if (auto* b = o->getComponent<PlacedBuilding>()) b->restoreOnCell(cell);
    game.frames(1);
    return o;
}

void FactoryFarm::run(const std::string& lines) {
    const platform::ScriptResult r = game.run(lines);
    // A failed ASSERT leaves only this function; the calling test carries on with its next
    // statement.
    ASSERT_TRUE(r.ok()) << r.message;
}

std::vector<std::string> FactoryFarm::factoryProblems() const {
    std::vector<std::string> out;
    for (const std::string& line : game.engine().logLines())
        if (line.find("factor") != std::string::npos || line.find("Nhamay") != std::string::npos ||
            line.find("Gieng") != std::string::npos || line.find("no component") != std::string::npos)
            out.push_back(line);
    return out;
}

std::string panelPart(const std::string& kind, const std::string& part) {
    return "name:/FactoryCanvas/DialogNhamay/Panels/" + kind + "/" + part;
}

}  // namespace game::test
