#include "app/ContentAudit.h"

#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "app/GameRegistry.h"
#include "game/state/ContentCheck.h"
#include "platform/ads/AdsConfig.h"
#include "platform/anim/AnimatorController.h"
#include "platform/app/GameSession.h"
#include "platform/scene/SceneSerializer.h"

namespace farm {

namespace {

using namespace platform;

// The scenes GameRegistry.h promises.
constexpr std::array<const char*, 4> kScenes = {"Loading", "MainMenu", "GamePlay", "Thank"};
constexpr const char* kPlayScene = "GamePlay";  // where the templates are cloned
// Log lines of the game's start and scene loading that name broken content.
constexpr std::array<std::string_view, 6> kProblemPrefixes = {
    "content: ", "templates: ", "localisation: ", "sound: ", "scene ", "animator: "};
constexpr std::int64_t kFrameMicros = 16667;

bool isProblem(const std::string& line) {
    for (std::string_view prefix : kProblemPrefixes)
        if (line.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

// Where the scratch save goes: a memory file system where the system has one, so the check's
// commits and syncs cost nothing; the temporary folder otherwise.
std::filesystem::path scratchParent() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code ec;
    if (std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK | X_OK) == 0)
        return memory;
    return std::filesystem::temp_directory_path();
}

// Every template of the content folder, built once under a hidden object of the play scene, so a
// template that only the player's actions clone (a fence, a rubbish stone, a pet) is checked too.
// Hidden, its components are made and read but never woken.
void auditTemplates(Engine& engine, std::vector<std::string>& problems) {
    Scene* scene = engine.scene();
    if (!scene) return;
    GameObject* holder = scene->createObject("templates");
    holder->setActive(false);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(engine.contentDir() + "/prefabs", ec)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || !engine.prefabs().find(name))
            continue;  // unreadable: reported
        std::vector<std::string> errors;
        SceneSerializer::build(*scene, nlohmann::json{{"prefab", name}}, holder, "template " + name, errors);
        for (std::string& e : errors) problems.push_back("templates: " + std::move(e));
    }
    scene->destroyImmediate(holder);
}

// Starts the game on a scratch save and builds every scene, keeping what it logs about content.
void auditScenes(const AssetPaths& assets, std::vector<std::string>& problems,
                 const std::function<void(GameSession&)>& startSceneBuilt) {
    std::string scratch = (scratchParent() / "farm-audit-XXXXXX").string();
    if (!::mkdtemp(scratch.data())) {
        problems.push_back("content check: cannot make a scratch folder to build the scenes in");
        return;
    }
    {
        SessionDef def;
        def.dataDir = scratch;
        def.assets = assets;
        def.clock = DeviceClock::virtualAt({2026, 6, 15, 9, 0, 0});
        def.startScene = kScenes[0];
        def.registerGame = game::registerGame;
        def.echoLog = false;
        GameSession session(std::move(def));
        if (!session.start()) {
            problems.push_back("content check: the game does not start: " + session.error());
        } else {
            if (startSceneBuilt) startSceneBuilt(session);
            Engine& engine = session.engine();
            engine.frame(kFrameMicros);  // the start scene, built by the start
            for (std::size_t i = 1; i < kScenes.size(); ++i) {
                engine.loadScene(kScenes[i]);
                engine.frame(kFrameMicros);
                if (kScenes[i] == std::string_view(kPlayScene)) auditTemplates(engine, problems);
            }
            for (const std::string& line : engine.logLines())
                if (isProblem(line)) problems.push_back(line);
            session.stop();
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
}

// Every animator controller, also those only templates that no scene builds at start refer to.
void auditAnimators(const std::string& contentDir, std::vector<std::string>& problems) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(contentDir + "/animators", ec)) {
        if (entry.path().extension() != ".json") continue;
        std::vector<std::string> errors;
        AnimatorController::load(entry.path().string(), errors);
        for (std::string& e : errors) problems.push_back("animator: " + std::move(e));
    }
    if (ec) problems.push_back("animator: " + contentDir + "/animators cannot be read: " + ec.message());
}

}  // namespace

std::vector<std::string> auditContent(const AssetPaths& assets,
                                      const std::function<void(GameSession&)>& startSceneBuilt) {
    std::vector<std::string> problems =
        game::checkContent(assets.content, std::filesystem::path(assets.art).parent_path());
    AdsConfig::load(assets.content + "/ads.json", problems);
    auditAnimators(assets.content, problems);
    // The game is not started on broken tables: it would stop at the first bad item id.
    if (problems.empty()) auditScenes(assets, problems, startSceneBuilt);
    return problems;
}

}  // namespace farm
