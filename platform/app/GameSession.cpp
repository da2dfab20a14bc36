/*
 * Builds a run of the game from its definition, holds its save, audio, ads and engine together in
 * live_, and takes them down again. start() wires the parts and loads the first scene; stop()
 * commits and lets destroy hooks write, while kill() drops uncommitted writes and starts anew. The
 * engine is given plain pointers to the other parts, so it has to be destroyed before them. live_
 * is null while stopped, and the clock and screen size go back to def_ to outlast a run.
 */
#include "platform/app/GameSession.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/ads/AdsConfig.h"
#include "platform/app/EngineSystems.h"
#include "platform/app/SoundFolderAudio.h"
#include "platform/camera/TouchCameraController.h"

namespace platform {

GameSession::GameSession(SessionDef def) : def_(std::move(def)) {
    saveFile_ = (std::filesystem::path(def_.dataDir) / "save.db").string();
    // Read once for all runs. There is no engine to log to yet, so the errors are kept and start()
    // logs them.
    AdsConfig ads = AdsConfig::load(def_.assets.content + "/ads.json", adsErrors_);
    adsSettings_ = std::move(ads.settings);
    adsDef_ = std::move(ads.offline);
}

GameSession::~GameSession() { stop(); }

// Returns false so that start() can record the reason and leave in one statement.
bool GameSession::fail(Failure failure, std::string message) {
    failure_ = failure;
    error_ = std::move(message);
    return false;
}

bool GameSession::start() {
    if (live_) return true;
    failure_ = Failure::None;
    error_.clear();
    std::error_code ec;
    std::filesystem::create_directories(def_.dataDir, ec);
    if (ec)
        return fail(Failure::Save, "cannot create the data folder \"" + def_.dataDir + "\": " + ec.message());

    // Built in a local, so a save that cannot be opened frees the parts and leaves the session
    // stopped.
    auto live = std::make_unique<Live>();
    live->engine = std::make_unique<Engine>();
    Engine& engine = *live->engine;
    engine.setLogEcho(def_.echoLog);

    PreferenceStore::OpenResult opened = PreferenceStore::open(saveFile_, def_.openSave);
    if (!opened.store) {
        // The last line says why and becomes the error, printed once; the others led up to it.
        std::string why = opened.report.empty() ? "unknown error" : opened.report.back();
        if (!opened.report.empty()) opened.report.pop_back();
        for (const auto& line : opened.report) engine.log(line);
        return fail(Failure::Save, "cannot open the save \"" + saveFile_ + "\": " + why);
    }
    for (const auto& line : opened.report) engine.log(line);
    live->store = std::move(opened.store);
    live->device = def_.makeAudio ? def_.makeAudio() : nullptr;
    if (!live->device) {
        auto recorder = std::make_unique<RecordingAudioDevice>();
        // A plain pointer to what device owns; beforeFrame() uses it to pass on the game time, and
        // it stays unset with a real device.
        live->recording = recorder.get();
        live->device = std::move(recorder);
    }
    live->audio = std::make_unique<SoundFolderAudio>(*live->device, def_.assets.sound);
    live->ads = std::make_unique<OfflineAds>(adsSettings_, adsDef_);
    live->sprites = std::make_unique<SpriteInfo>(def_.assets.art);
    for (const auto& e : adsErrors_) engine.log(e);

    engine.setLanguage(DeviceLanguage::fixed(def_.language));
    engine.setClock(def_.clock);
    engine.random().seed(def_.seed);
    engine.setScreenSize(def_.screenWidth, def_.screenHeight);
    engine.setStore(live->store.get());
    engine.setAudio(live->audio.get());
    engine.setAds(live->ads.get());
    engine.setAssetDirs(def_.assets.content, def_.assets.art);
    engine.setSprites(live->sprites.get());
    engine.setTextMeasurer(def_.textMeasurer);
    if (def_.openUrl) {
        engine.setUrlOpener(def_.openUrl);
    } else {
        engine.setUrlOpener([&engine](const std::string& url) {
            const bool https = url.rfind("https://", 0) == 0;
            engine.log((https ? "open url: " : "refused url: ") + url);
            return https;
        });
    }
    // The hook calls back into this session; until live_ is set below, commit() returns at once.
    engine.setCommitHook([this] { commit(); });

    // A new process starts with the engine's process-wide flags cleared.
    TouchCameraController::checkCamFollow = false;
    TouchCameraController::blocked = nullptr;

    installEngineSystems(engine);
    if (def_.registerGame) def_.registerGame(engine);
    // Set before the scene check, so that leaveCleanly() can commit what registration wrote and
    // take the engine down.
    live_ = std::move(live);
    if (!engine.hasScene(def_.startScene)) {
        leaveCleanly();
        return fail(Failure::Scene, "the game has no scene named \"" + def_.startScene + "\"");
    }
    engine.loadScene(def_.startScene);
    return true;
}

void GameSession::carryOverClock() {
    // The device clock keeps going while the app is away; the virtual one carries on from its reading.
    const DeviceClock& c = live_->engine->clock();
    def_.clock = c.mode() == DeviceClock::Mode::Virtual ? DeviceClock::virtualAt(c.now()) : c;
}

void GameSession::leaveCleanly() {
    if (!live_) return;
    commit();
    live_->engine.reset();  // every scene is destroyed: onDisable and onDestroy run and may write
    // The destroy hooks may have written since the commit above, so a second one is needed. The
    // engine's log is gone by now, hence stderr.
    if (live_->store->hasPendingWrites() && !live_->store->commit())
        std::fprintf(stderr, "save: %s\n", live_->store->lastError().c_str());
    live_.reset();
}

void GameSession::stop() {
    if (!live_) return;
    // Must come first, as the reading is taken from the engine that leaveCleanly() destroys.
    carryOverClock();
    leaveCleanly();
}

bool GameSession::restart() {
    stop();
    return start();
}

bool GameSession::kill() {
    if (live_) {
        carryOverClock();
        // With live_ empty, commit() does nothing, so the hooks run below cannot save through this
        // session.
        std::unique_ptr<Live> dead = std::move(live_);
        dead->engine->setCommitHook({});
        dead->engine->setLogEcho(false);
        // The save closes first, dropping what was not committed, as a killed process would. The
        // killed run's destroy hooks then run against a scratch store and a silent device, before
        // the next start sets its singletons, and nothing of it stays in memory.
        std::string pattern = (std::filesystem::temp_directory_path() / "farm-killed-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern then names the new folder.
        const bool scratchMade = mkdtemp(pattern.data()) != nullptr;
        if (scratchMade)
            dead->scratch = PreferenceStore::open(std::filesystem::path(pattern) / "save.db").store;
        // The engine is pointed at the new store before the old one is destroyed, so it does not
        // keep a dangling pointer; the audio below is swapped in the same order.
        dead->engine->setStore(dead->scratch.get());
        dead->store.reset();
        auto silent = std::make_unique<RecordingAudioDevice>();
        dead->engine->setAudio(silent.get());
        dead->audio.reset();
        dead->device.reset();
        dead->recording = nullptr;
        // The engine goes while the scratch store and the silent device still exist, then the
        // store closes, and only then is its folder removed.
        dead->engine.reset();
        dead.reset();
        std::error_code ec;
        if (scratchMade) std::filesystem::remove_all(pattern, ec);
    }
    return start();
}

void GameSession::beforeFrame() {
    if (!live_) return;
    const std::int64_t now = live_->engine->gameMicros();
    if (live_->recording) live_->recording->setNowMicros(now);
    live_->ads->pump(now);
}

void GameSession::commit() {
    if (!live_) return;
    PreferenceStore& store = *live_->store;
    if (!store.hasPendingWrites()) {
        store.noteQuietFrame();
        return;
    }
    // A failure is logged once, not on each frame: its message is remembered and only a different
    // one is logged. The next success says so and clears it.
    if (store.commit()) {
        if (!lastCommitError_.empty()) live_->engine->log("save: written again to \"" + saveFile_ + "\"");
        lastCommitError_.clear();
    } else if (store.lastError() != lastCommitError_) {
        lastCommitError_ = store.lastError();
        live_->engine->log("save: " + lastCommitError_);
    }
}

void GameSession::commitAndCheckpoint() {
    commit();
    if (live_) live_->store->checkpoint();
}

void GameSession::setScreenSize(int width, int height) {
    // Kept even while stopped, so the next start() uses the latest size.
    def_.screenWidth = width;
    def_.screenHeight = height;
    if (live_) live_->engine->setScreenSize(width, height);
}

}  // namespace platform
