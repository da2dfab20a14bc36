/*
 * Builds a whole game session in the test's own process and drives it by script lines or single
 * frames. The constructor prepares the data folder, text measurer and screenshot writer before the
 * session that uses them, then starts the session. Script runs and single frames go through the
 * same loop and frame length, so they can be mixed freely.
 */
#include "platform/headless/HeadlessGame.h"

#include <cassert>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "platform/data/JsonFile.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/PngScreenshots.h"
#include "platform/headless/PrefsDump.h"
#include "platform/headless/SceneDump.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/headless/SelectorResolver.h"
#include "platform/sdl/SdlTextCache.h"

namespace platform {

namespace {

std::string makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "farm-headless-XXXXXX").string();
    // mkdtemp writes the final name into the buffer, so it needs writable characters.
    const char* made = mkdtemp(pattern.data());
    assert(made && "cannot make a temporary data folder");
    // Where asserts are compiled out, a failure gives an empty path, which the destructor does not
    // try to remove.
    return made ? std::string(made) : std::string();
}

// The session gets a plain pointer to `text`, so the caller keeps ownership and must keep it alive
// as long as the session.
std::unique_ptr<GameSession> makeSession(const HeadlessGameDef& def, const std::string& dataDir,
                                         TextMeasurer* text) {
    SessionDef s;
    s.dataDir = dataDir;
    s.assets = def.assets;
    s.language = def.language;
    s.clock = DeviceClock::virtualAt(def.clock);
    s.seed = def.seed;
    s.startScene = def.startScene;
    s.registerGame = def.registerGame;
    s.textMeasurer = text;
    s.echoLog = def.echoLog;
    s.openSave = def.openSave;
    return std::make_unique<GameSession>(std::move(s));
}

}  // namespace

HeadlessGame::HeadlessGame(HeadlessGameDef def)
    : dataDir_(def.dataDir.empty() ? makeTempDir() : def.dataDir),
      ownsDataDir_(def.dataDir.empty()),
      text_(def.measureText ? std::make_unique<SdlTextCache>(nullptr, SdlTextDef{def.assets.fonts})
                            : nullptr),
      screenshots_(std::make_unique<PngScreenshots>(def.assets.art, def.assets.fonts)),
      session_(makeSession(def, dataDir_, text_.get())),
      loop_(*session_) {
    // Tests start the game hundreds of times in one process on the same content: parse each
    // template and layout file once (a changed file is parsed again).
    keepParsedJsonFiles();
    // A failed start does not throw here; callers look at started() and startError().
    session_->start();
}

HeadlessGame::HeadlessGame(HeadlessGame&& other) noexcept
    : dataDir_(std::move(other.dataDir_)),
      ownsDataDir_(std::exchange(other.ownsDataDir_, false)),
      text_(std::move(other.text_)),
      screenshots_(std::move(other.screenshots_)),
      session_(std::move(other.session_)),
      loop_(other.loop_) {}

HeadlessGame::~HeadlessGame() {
    // The session goes first, so it no longer exists when its data folder is deleted.
    session_.reset();
    if (ownsDataDir_ && !dataDir_.empty()) {
        std::error_code ec;
        // The error_code form reports failure without throwing, which a destructor must not do.
        std::filesystem::remove_all(dataDir_, ec);
    }
}

ScriptResult HeadlessGame::run(std::string_view lines) {
    const Script script = Script::parse(lines, "script");
    std::ostringstream err;
    ScriptResult r;
    r.exitCode = runHeadless(loop_, &script, screenshots_.get(), err);
    r.message = err.str();
    // runHeadless ends a failure message with a newline; one is removed so the text can be printed
    // inline.
    if (!r.message.empty() && r.message.back() == '\n') r.message.pop_back();
    return r;
}

void HeadlessGame::frames(int count) {
    std::vector<InputEvent> none;
    // Stops early once the session is no longer running, so fewer than `count` frames may pass.
    for (int i = 0; i < count && session_->running(); ++i) loop_.frame(ScriptRunner::kFrameMicros, none);
}

void HeadlessGame::wait(double seconds) {
    // Goes through the script runner, so it waits just as a script line would: 1.5 becomes "wait
    // 1.500000".
    const auto r = run("wait " + std::to_string(seconds));
    assert(r.ok());
    (void)r;
}

void HeadlessGame::restart() { session_->restart(); }
void HeadlessGame::kill() { session_->kill(); }

GameObject* HeadlessGame::find(std::string_view selector) const {
    std::string error;
    auto s = Selector::parse(selector, error);
    assert(s && "not a selector");
    // With asserts compiled out, a malformed selector looks the same as one that matches nothing.
    if (!s) return nullptr;
    SelectorMatch m = SelectorResolver(engine()).resolve(*s);
    return m.found() ? m.object : nullptr;
}

nlohmann::json HeadlessGame::sceneJson() const { return dumpScene(engine()); }
nlohmann::json HeadlessGame::prefsJson() const { return dumpPrefs(prefs()); }

}  // namespace platform
