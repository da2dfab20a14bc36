#include "app/Program.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <utility>

#include "app/ContentAudit.h"
#include "app/FarmMoveCommand.h"
#include "app/GameRegistry.h"
#include "app/SdlWindowBackend.h"
#include "platform/app/AppLoop.h"
#include "platform/app/AppOptions.h"
#include "platform/app/AssetPaths.h"
#include "platform/app/FirstPictureHold.h"
#include "platform/app/GameSession.h"
#include "platform/app/WindowLoop.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/headless/PngScreenshots.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/Gallery.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SpriteTextureCache.h"

namespace farm {

namespace {

using namespace platform;

constexpr LocalDateTime kHeadlessClock{2026, 6, 15, 9, 0, 0};
constexpr std::uint64_t kHeadlessSeed = 1;
constexpr const char* kLoadingScene = "Loading";

int checkContent(const AssetPaths& assets, std::ostream& out) {
    const std::vector<std::string> problems = auditContent(assets);
    for (const auto& p : problems) out << p << "\n";
    if (problems.empty()) out << "content: no problems in " << assets.content << "\n";
    return problems.empty() ? 0 : 1;
}

int gallery(const AssetPaths& assets, const std::string& file, std::ostream& out, std::ostream& err) {
    GalleryDef def;
    def.artDir = assets.art;
    def.fontDir = assets.fonts;
    const GalleryResult r = writeGallery(def, file);
    for (const auto& p : r.problems) err << p << "\n";
    if (!r.error.empty()) err << "farm: --gallery: " << r.error << "\n";
    for (const auto& page : r.pages) out << page << "\n";
    return r.ok() ? 0 : 1;
}

std::uint64_t timeSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Opening the game failed: a bad --scene is the command line's fault, anything else the save's.
int startFailure(const GameSession& session, const AppOptions& o, std::ostream& err) {
    if (session.failure() == GameSession::Failure::Scene && !o.scene.empty()) {
        err << "farm: --scene " << session.error() << "\n";
        return 2;
    }
    err << "farm: " << session.error() << "\n";
    return 1;
}

SessionDef sessionDef(const AppOptions& o, const AssetPaths& assets, const std::string& dataDir) {
    SessionDef s;
    s.dataDir = dataDir;
    s.assets = assets;
    s.language = o.language.empty() ? DeviceLanguage::fromEnvironment().code() : o.language;
    if (o.headless) {
        s.clock = DeviceClock::virtualAt(o.clock.value_or(kHeadlessClock));
    } else {
        s.clock = DeviceClock::real();
        if (o.clock) s.clock.set(*o.clock);
    }
    s.seed = o.seed.value_or(o.headless ? kHeadlessSeed : timeSeed());
    s.startScene = o.scene.empty() ? kLoadingScene : o.scene;
    s.registerGame = game::registerGame;
    return s;
}

int runHeadlessGame(const AppOptions& o, SessionDef def, const Script* script, std::ostream& err) {
    SdlTextCache text(nullptr, SdlTextDef{def.assets.fonts});
    def.textMeasurer = &text;
    PngScreenshots screenshots(def.assets.art, def.assets.fonts);
    GameSession session(std::move(def));
    if (!session.start()) return startFailure(session, o, err);
    AppLoop loop(session);
    const int code = runHeadless(loop, script, &screenshots, err);
    session.stop();
    return code;
}

// Broken content stops the game before it touches the save, with what --check-content says.
bool reportContentProblems(const std::vector<std::string>& problems, std::ostream& err) {
    if (problems.empty()) return false;
    for (const auto& p : problems) err << p << "\n";
    err << "farm: the content has problems (listed above); nothing was started\n";
    return true;
}

// When the window side has got this far.
struct WindowProgress {
    std::shared_future<SdlWindow::Size> sized;  // the window exists (no size: it could not open)
    std::shared_future<void> opened;            // SDL is done setting the window up, or gave up
};

// The game's side of a window start: the content check, then the save and the first scene. As
// soon as the check has built the start scene and the window knows its size, the first picture
// goes to `firstPicture`, its art rasterised on a thread of its own while the check goes on. The
// game itself starts once the window is open: its sounds go through SDL, whose settings the
// window's start changes unguarded. Returns the content's problems; the save is not opened when
// there are any.
std::vector<std::string> startGameSide(GameSession& session, const WindowProgress& window,
                                       std::promise<PreparedPicture>& firstPicture) {
    std::future<void> art;
    const AssetPaths& assets = session.def().assets;
    // The check builds the loading scene first: its picture serves when the game starts there too.
    const bool startsLoading = session.def().startScene == kLoadingScene;
    std::vector<std::string> problems = auditContent(assets, [&](GameSession& check) {
        if (!startsLoading) return;
        const SdlWindow::Size size = window.sized.get();
        if (size.width <= 0 || size.height <= 0) return;  // no window
        check.setScreenSize(size.width, size.height);
        DrawList list;
        AppLoop(check).render(list);
        art = std::async(std::launch::async, [list, artDir = assets.art, &firstPicture] {
            SpriteInfo info(artDir);
            std::vector<PreparedSprite> prepared = SpriteTextureCache::prepare(info, list);
            SDL_TLSCleanup();  // SDL's per-thread state (its error text) of a thread it did not make
            firstPicture.set_value({list, std::move(prepared)});
        });
    });
    if (!art.valid()) firstPicture.set_value({});
    if (problems.empty()) {
        window.opened.wait();
        session.start();
    }
    if (art.valid()) art.wait();
    return problems;
}

// Shows the first picture while the game's side finishes, if it was made for the window's size.
std::vector<WindowInput> showFirstPicture(SdlWindow& window, const PreparedPicture& picture,
                                          const std::future<std::vector<std::string>>& gameSide) {
    window.renderer().adoptSprites(picture.art);
    const SdlWindow::Size size = window.drawableSize();
    const bool fits = !picture.list.commands.empty() && picture.list.width == size.width &&
                      picture.list.height == size.height;
    SdlWindowBackend backend(window);
    return holdFirstPicture(backend, fits ? &picture.list : nullptr, [&gameSide] {
        return gameSide.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

int runWindowGame(const AppOptions& o, SessionDef def, const Script* script, std::ostream& err) {
    // The window (the desktop's connection, the GL context) and the game (the content check, the
    // save, the first scene and the art of its first picture) start side by side. SDL's subsystems
    // and the font library start here, before the game's side begins; the window's work touches
    // neither.
    auto audio = std::make_unique<SdlAudioDevice>();
    SdlTextCache measurer(nullptr, SdlTextDef{def.assets.fonts});
    std::unique_ptr<SdlWindow> window;
    def.textMeasurer = &measurer;
    def.openUrl = [&window](const std::string& url) { return window && window->openUrl(url); };
    // The device made here serves the first start; a restart makes its own.
    def.makeAudio = [&audio]() -> std::unique_ptr<AudioDevice> {
        if (audio) return std::move(audio);
        return std::make_unique<SdlAudioDevice>();
    };
    PngScreenshots screenshots(def.assets.art, def.assets.fonts);
    GameSession session(std::move(def));
    std::promise<SdlWindow::Size> windowSize;
    std::promise<void> windowOpened;
    const WindowProgress progress{windowSize.get_future().share(), windowOpened.get_future().share()};
    std::promise<PreparedPicture> firstPicture;
    std::future<PreparedPicture> pictureMade = firstPicture.get_future();
    PreparedPicture picture;
    bool pictureTaken = false;
    auto takePicture = [&]() -> const PreparedPicture& {
        if (!std::exchange(pictureTaken, true)) picture = pictureMade.get();
        return picture;
    };
    std::future<std::vector<std::string>> gameSide =
        std::async(std::launch::async, [&session, progress, &firstPicture] {
            std::vector<std::string> problems = startGameSide(session, progress, firstPicture);
            SDL_TLSCleanup();  // SDL's per-thread state (its error text) of a thread it did not make
            return problems;
        });
    SdlWindowDef windowDef;
    windowDef.renderer.artDir = session.def().assets.art;
    windowDef.renderer.fontDir = session.def().assets.fonts;
    bool sized = false;
    windowDef.sized = [&windowSize, &sized](int width, int height) {
        windowSize.set_value({width, height});
        sized = true;
    };
    windowDef.firstPicture = takePicture;
    std::string error;
    window = SdlWindow::open(windowDef, error);
    if (!sized) windowSize.set_value({});
    windowOpened.set_value();
    // The loading scene shows while the check goes on; the bar starts once the check has passed.
    std::vector<WindowInput> windowEvents;
    if (window) windowEvents = showFirstPicture(*window, takePicture(), gameSide);
    picture = {};  // its art is in the renderer's textures now
    if (reportContentProblems(gameSide.get(), err)) return 1;
    if (!window) {
        err << "farm: cannot open a window: " << error << " (farm --headless runs without one)\n";
        return 1;
    }
    if (!session.running()) return startFailure(session, o, err);
    AppLoop loop(session);
    for (const WindowInput& e : windowEvents) loop.handleWindowEvent(e);
    SdlWindowBackend backend(*window);
    WindowLoop windowLoop(loop, backend);
    int code = 0;
    if (script) {
        ScriptRunner runner(*script, loop, &screenshots);
        windowLoop.run([&](std::vector<InputEvent>& input) {
            switch (runner.beforeFrame(input)) {
                case ScriptRunner::State::Running:
                    return WindowLoop::HookState::Running;
                case ScriptRunner::State::Finished:
                    return WindowLoop::HookState::Finished;
                case ScriptRunner::State::Failed:
                    break;
            }
            err << runner.message() << "\n";
            code = runner.exitCode();
            return WindowLoop::HookState::Stop;
        });
    } else {
        windowLoop.run();
    }
    session.stop();
    return code;
}

}  // namespace

int runProgram(const std::vector<std::string>& given, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = given;
    std::string moveError;
    const std::optional<FarmMoveCommand> farmMove = FarmMoveCommand::take(args, moveError);
    if (!moveError.empty()) {
        err << moveError << "\n";
        return 2;
    }
    const AppOptions::Parsed parsed = AppOptions::parse(args);
    if (!parsed.ok()) {
        err << parsed.error << "\n";
        return 2;
    }
    const AppOptions& o = parsed.options;
    if (o.help) {
        out << AppOptions::usage() << "\nMoving a farm:\n" << FarmMoveCommand::usage();
        return 0;
    }
    const AssetPaths assets = AssetPaths::fromEnvironment();
    if (o.checkContent) return checkContent(assets, out);
    if (!o.gallery.empty()) return gallery(assets, o.gallery, out, err);

    const std::string dataDir =
        o.dataDir.empty() ? userDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")) : o.dataDir;
    if (dataDir.empty()) {
        err << "farm: no user data folder (neither XDG_DATA_HOME nor HOME is set); give one with --data-dir "
               "DIR\n";
        return 1;
    }
    if (farmMove) return farmMove->run(dataDir, out, err);
    std::unique_ptr<Script> script;
    if (!o.script.empty()) {
        script = std::make_unique<Script>(Script::load(o.script));
        if (!script->ok()) {
            for (const auto& e : script->errors) err << e << "\n";
            return 2;
        }
    }
    SessionDef def = sessionDef(o, assets, dataDir);
    if (!o.headless) return runWindowGame(o, std::move(def), script.get(), err);  // checks on its way
    if (reportContentProblems(auditContent(assets), err)) return 1;
    return runHeadlessGame(o, std::move(def), script.get(), err);
}

}  // namespace farm
