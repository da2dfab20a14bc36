#pragma once
// One run of the game on one data folder: the engine with its systems, the save, sound and ads,
// from start to a clean stop. A session can leave and start again in the same process, cleanly
// (restart) or as if the process had been killed (kill), which is how scripts and tests check
// what survives a relaunch.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/OfflineAds.h"
#include "platform/app/AssetPaths.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/device/DeviceClock.h"
#include "platform/render/SpriteInfo.h"
#include "platform/scene/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace platform {

class TextMeasurer;

struct SessionDef {
    std::string dataDir;  // holds save.db; created if missing
    AssetPaths assets;
    std::string language = "en";              // the device language
    DeviceClock clock = DeviceClock::real();  // at the first start; later starts carry on from it
    std::uint64_t seed = 1;
    std::string startScene = "Loading";
    // Registers the game's components, templates and scenes; called at every start, as a new
    // process would, so the game also resets its process-wide state there.
    std::function<void(Engine&)> registerGame;
    // The sound device of each start; none gives a RecordingAudioDevice.
    std::function<std::unique_ptr<AudioDevice>()> makeAudio;
    TextMeasurer* textMeasurer = nullptr;  // outlives the session
    // Opens store pages; none (headless) logs "open url: URL" and accepts https addresses only,
    // as the window does, so scripts can check which page a button opens.
    std::function<bool(const std::string&)> openUrl;
    bool echoLog = true;            // platform log lines also go to stderr
    SaveRecovery::Opener openSave;  // how save files are opened (tests); none: SQLite as it is
    int screenWidth = 1280, screenHeight = 720;
};

class GameSession {
public:
    enum class Failure { None, Save, Scene };

    explicit GameSession(SessionDef def);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Opens the save and starts the game at the start scene; false (see error()) when the save
    // cannot be opened or the start scene does not exist.
    bool start();
    // Leaves cleanly (commit, every scene destroyed so each onDestroy runs, commit) and starts again.
    bool restart();
    // Ends at once: writes not yet committed are lost and no destroy hook reaches the save; then
    // starts again from what the disk holds. The killed run is freed before the new one starts.
    bool kill();
    // Leaves cleanly; the session can start again.
    void stop();

    bool running() const { return live_ != nullptr; }
    Failure failure() const { return failure_; }
    const std::string& error() const { return error_; }

    // Valid while running.
    Engine& engine() const { return *live_->engine; }
    PreferenceStore& store() const { return *live_->store; }
    // The recorder behind the sound folder, unless makeAudio gave another device.
    RecordingAudioDevice* recordingAudio() const { return live_->recording; }
    OfflineAds& ads() const { return *live_->ads; }
    // Kept across starts; the running SDK follows changes at its next load or show.
    OfflineAdsDef& adsDef() { return adsDef_; }

    // Before each frame: ads callbacks that are due, the recorder's clock.
    void beforeFrame();
    // Puts pending writes on disk; a failure is logged once until a commit works again. Called once
    // a frame: a frame with nothing to write counts towards folding the save's log into its file.
    void commit();
    // Commits, then folds the save's log into its file (the app is going to the background).
    void commitAndCheckpoint();
    void setScreenSize(int width, int height);
    const SessionDef& def() const { return def_; }

private:
    // Declared so that the engine goes first and the services it points at after it.
    struct Live {
        std::unique_ptr<PreferenceStore> scratch;  // a killed run's stand-in save, for its destroy hooks
        std::unique_ptr<PreferenceStore> store;
        std::unique_ptr<AudioDevice> device;
        RecordingAudioDevice* recording = nullptr;
        std::unique_ptr<AudioDevice> audio;  // the sound folder in front of `device`
        std::unique_ptr<OfflineAds> ads;
        std::unique_ptr<SpriteInfo> sprites;
        std::unique_ptr<Engine> engine;
    };

    bool fail(Failure failure, std::string message);
    void leaveCleanly();
    void carryOverClock();

    SessionDef def_;
    std::string saveFile_;
    AdsSettings adsSettings_;
    OfflineAdsDef adsDef_;
    std::vector<std::string> adsErrors_;
    std::unique_ptr<Live> live_;
    Failure failure_ = Failure::None;
    std::string error_;
    std::string lastCommitError_;
};

}  // namespace platform
