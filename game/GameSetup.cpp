/*
 * Sets the game up in a fixed order: content tables, then templates, then the subsystems'
 * components, and last the scene builders. Problems reported while content or templates load are
 * logged and the start goes on. A scene builder holds only a folder and a name; it reads the
 * layout when it is called and returns what the loader reports.
 */
#include "game/GameSetup.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/TutorialSetup.h"
#include "game/ads/AdsSetup.h"
#include "game/animals/AnimalsSetup.h"
#include "game/core/CoreSetup.h"
#include "game/core/InterstitialLink.h"
#include "game/crops/CropsSetup.h"
#include "game/factories/FactoriesSetup.h"
#include "game/map/MapSetup.h"
#include "game/placing/PlacingSetup.h"
#include "game/rewards/RewardsSetup.h"
#include "game/shell/ShellSetup.h"
#include "game/shop/ShopSetup.h"
#include "game/sound/SoundSetup.h"
#include "game/state/GameContent.h"
#include "game/trade/TradeSetup.h"
#include "platform/data/JsonFile.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneSerializer.h"

namespace game {

namespace {

constexpr const char* kScenes[] = {"Loading", "MainMenu", "GamePlay", "Thank"};

// When no JSON comes back, the reader's error is the whole result and the scene is left as it was.
std::vector<std::string> loadLayoutFile(platform::Scene& scene, const std::string& file) {
    std::string error;
    const std::optional<nlohmann::json> layout = platform::readJsonFile(file, error);
    if (!layout) return {error};
    return platform::SceneSerializer::loadLayout(scene, *layout, file);
}

// A scene is content/scenes/NAME/ (one layout file per subsystem) or content/scenes/NAME.json.
platform::Engine::SceneBuilder sceneFrom(const std::string& scenesDir, const std::string& name) {
    // Both strings are captured by value, because the builder is kept after this call returns. For
    // "GamePlay", a folder of that name wins; otherwise "GamePlay.json" beside it is read.
    return [scenesDir, name](platform::Scene& scene) {
        const std::filesystem::path folder = std::filesystem::path(scenesDir) / name;
        if (std::filesystem::is_directory(folder))
            return platform::SceneSerializer::loadLayoutFolder(scene, folder.string());
        return loadLayoutFile(scene, folder.string() + ".json");
    };
}

}  // namespace

void registerGame(platform::Engine& engine) {
    for (const std::string& p : loadGameContent(engine.contentDir())) engine.log("content: " + p);
    for (const std::string& p : engine.prefabs().loadFolder(engine.contentDir() + "/prefabs"))
        engine.log("templates: " + p);
    // Drops a pointer left by an earlier start; MobileFullVideo sets it again when it wakes.
    InterstitialLink::instance = nullptr;
    registerCore(engine);
    registerSound(engine);
    registerShell(engine);
    registerRewards(engine);
    registerCrops(engine);
    registerAnimals(engine);
    registerTrade(engine);
    registerFactories(engine);
    registerMap(engine);
    registerPlacing(engine);
    registerShop(engine);
    // Writes into the crops' links, so it has to follow registerCrops.
    registerTutorial(engine);
    registerAds(engine);
    const std::string scenesDir = engine.contentDir() + "/scenes";
    for (const char* name : kScenes) engine.registerScene(name, sceneFrom(scenesDir, name));
}

}  // namespace game
