#pragma once
// The program, headless and in-process, for C++ tests: a fresh temporary data folder (or a given
// one), a fixed clock, language and seed, the virtual 60-a-second clock. Run script lines or step
// frames, then read the save and the scene.
//
//   platform::HeadlessGame game({.registerGame = game::registerGame, .startScene = "GamePlay"});
//   auto r = game.run("tap button:btnPlayClick\nwait 1\nexpect-pref coin 1000");
//   ASSERT_TRUE(r) << r.message;
//   EXPECT_EQ(game.prefs().getInt("coin"), 1000);
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/app/AppLoop.h"
#include "platform/app/AssetPaths.h"
#include "platform/app/GameSession.h"
#include "platform/device/LocalDateTime.h"

namespace platform {

class PngScreenshots;
class SdlTextCache;
class GameObject;

struct HeadlessGameDef {
    std::function<void(Engine&)> registerGame;
    std::string startScene = "Loading";
    std::string language = "en";
    LocalDateTime clock{2026, 6, 15, 9, 0, 0};
    std::uint64_t seed = 1;
    std::string dataDir;  // empty: a new temporary folder, removed at the end
    AssetPaths assets = AssetPaths::fromEnvironment();
    bool echoLog = false;           // platform log lines also to stderr
    bool measureText = true;        // measure texts with the real fonts, as the program does
    SaveRecovery::Opener openSave;  // how save files are opened; none: as the program does
};

struct ScriptResult {
    int exitCode = 0;
    std::string message;  // what failed, as the program prints it
    bool ok() const { return exitCode == 0; }
    explicit operator bool() const { return ok(); }
};

class HeadlessGame {
public:
    explicit HeadlessGame(HeadlessGameDef def);
    ~HeadlessGame();
    // Moving hands the running game and its data folder over; the moved-from one is empty.
    HeadlessGame(HeadlessGame&& other) noexcept;
    HeadlessGame& operator=(HeadlessGame&&) = delete;

    // False (see startError()) when the game could not start.
    bool started() const { return session_->running(); }
    const std::string& startError() const { return session_->error(); }

    // Runs lines as a script file would (named "script" in messages).
    ScriptResult run(std::string_view lines);
    void frames(int count);
    void wait(double seconds);
    void restart();
    void kill();

    Engine& engine() const { return session_->engine(); }
    Scene* scene() const { return engine().scene(); }
    PreferenceStore& prefs() const { return session_->store(); }
    GameSession& session() const { return *session_; }
    AppLoop& loop() { return loop_; }
    const std::string& dataDir() const { return dataDir_; }

    // What a selector picks now, or none.
    GameObject* find(std::string_view selector) const;
    nlohmann::json sceneJson() const;
    nlohmann::json prefsJson() const;

private:
    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<SdlTextCache> text_;
    std::unique_ptr<PngScreenshots> screenshots_;
    std::unique_ptr<GameSession> session_;
    AppLoop loop_;
};

}  // namespace platform
