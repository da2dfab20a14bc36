#pragma once
// The real game, headless, started in the play scene with a fixed clock, seed and language.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "game/core/GameManagerControll.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Text.h"

namespace game::test {

inline platform::HeadlessGameDef playDef(const std::string& language = "en",
                                         const std::string& scene = "GamePlay") {
    platform::HeadlessGameDef def;
    def.registerGame = registerGame;
    def.startScene = scene;
    def.language = language;
    def.measureText = false;
    return def;
}

// The texts of the floating-text copies now in the scene.
inline std::vector<std::string> shownFloatingTexts(const platform::Scene& scene) {
    std::vector<std::string> out;
    for (const platform::Text* t : scene.root().getComponentsInChildren<platform::Text>())
        if (const platform::GameObject* panel = t->gameObject().parent())
            if (const platform::GameObject* copy = panel->parent(); copy && copy->name() == "objText(Clone)")
                out.push_back(t->text);
    return out;
}

// Whose farm a test starts on: a first run, with the tutorial ahead (two frames in), or a player
// who finished the tutorial, claimed today's daily reward and comes back (without the start-up
// cover).
enum class Profile { FirstRun, AfterTutorial };

// The test's data folder, removed at its end. For a returning player it holds the save of the
// starting profile with the tutorial and today's daily reward done.
class TestSave {
public:
    TestSave(Profile profile, const platform::LocalDateTime& today) {
        std::string pattern = (std::filesystem::temp_directory_path() / "farm-core-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
        if (profile == Profile::FirstRun || dir_.empty()) return;
        auto opened = platform::PreferenceStore::open(std::filesystem::path(dir_) / "save.db");
        platform::PreferenceStore& s = *opened.store;
        const std::pair<const char*, int> ints[] = {
            {"firstApp0", 1},      {"level", 1},    {"coin", 1000}, {"gem", 30},
            {"Diamod", 10},        {"exp", 1},      {"vpkho0", 3},  {"vpthanhtich0", 3},
            {"Odat datslodat", 6}, {"huongdan", 1}, {"chat", 12},   {"buochuongdan", 0},
            {"thoathuongdan", 0}};
        for (const auto& [key, value] : ints) s.setInt(key, value);
        s.setFloat("volumemusic", 1);
        s.setFloat("volumesound", 1);
        s.setInt("daygame" + std::to_string(today.month) + std::to_string(today.year), today.day);
        s.commit();
    }
    ~TestSave() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    TestSave(const TestSave&) = delete;
    TestSave& operator=(const TestSave&) = delete;
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

inline platform::HeadlessGameDef inFolder(platform::HeadlessGameDef def, const TestSave& save) {
    def.dataDir = save.dir();
    return def;
}

struct PlayGame {
    explicit PlayGame(platform::HeadlessGameDef def = playDef())
        : PlayGame(Profile::FirstRun, std::move(def)) {}
    explicit PlayGame(Profile profile, platform::HeadlessGameDef def = playDef())
        : save(profile, def.clock), game(inFolder(std::move(def), save)) {
        game.frames(2);
        // The start-up cover would take every touch for its first second; it has its own test.
        if (profile == Profile::AfterTutorial)
            if (platform::GameObject* cover = gm().panelBongdem.get()) game.scene()->destroyImmediate(cover);
    }

    GameManagerControll& gm() const { return *GameManagerControll::instance; }
    PlayerPrefsController& prefs() const { return *PlayerPrefsController::instance; }
    int savedInt(const std::string& key) const { return game.prefs().getInt(key); }

    TestSave save;
    platform::HeadlessGame game;
};

}  // namespace game::test
